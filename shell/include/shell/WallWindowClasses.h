#pragma once

// The window classes of the module's custom controls: the preview control "CVectorView" and the
// grid "CGridCtrl" under the module handle, the grid's title tip "ZTitleTip" under the
// program's own instance. Each routine leaves a class already registered under its instance
// untouched and answers whether it registered the class itself; a class the system refuses
// throws the class library's resource exception.

inline constexpr const wchar_t* kVectorViewClass = L"CVectorView";
inline constexpr const wchar_t* kGridCtrlClass = L"CGridCtrl";
inline constexpr const wchar_t* kTitleTipClass = L"ZTitleTip";

bool RegisterVectorViewClass();
bool RegisterGridCtrlClass();
bool RegisterTitleTipClass();

// Registers the three classes in the order above; withdraws again those it registered.
void RegisterWindowClasses();
void UnregisterWindowClasses();
