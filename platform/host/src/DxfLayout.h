#pragma once

// What the drawing-file reader and writer agree on beyond the group codes themselves.

#include <string>

#include "host/AcRxObject.h"

namespace cvhost::dxf {

constexpr const char* kVersion = "AC1021";
// The application name of the extended data that carries a layer's hidden flag.
constexpr const wchar_t* kLayerAppName = L"CORVANE";

// Classes of the host itself need no CLASSES record; every other class does.
inline bool IsCustomClass(const AcRxClass* cls) { return std::wstring(cls->name()).rfind(L"AcDb", 0) != 0; }

// The record type a class is written under: its DXF name, else its name in capitals.
inline std::wstring RecordType(const AcRxClass* cls) {
    std::wstring type = cls->dxfName();
    if (type.empty())
        for (const wchar_t* p = cls->name(); *p; ++p) type.push_back(*p >= L'a' && *p <= L'z' ? *p - 32 : *p);
    return type;
}

}  // namespace cvhost::dxf
