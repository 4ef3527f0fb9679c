#pragma once

// Names of component attributes and parameters as the project keeps them.

struct CComParmsSet_ParmName {
    // The attribute group of a component's own parameters.
    static constexpr const wchar_t* NQ_ParmType = L"NQ_ParmType";
    static constexpr const wchar_t* Width = L"Width";
    static constexpr const wchar_t* Height = L"Height";
    static constexpr const wchar_t* VectorID = L"VectorID";
    static constexpr const wchar_t* Bottombg = L"Bottombg";
};

namespace GjParam {
struct WallParam {
    // Display and default-elevation parameters of the top and the bottom elevation.
    static constexpr const wchar_t* strDbg = L"dbg";
    static constexpr const wchar_t* strDibg = L"dibg";
};
}  // namespace GjParam
