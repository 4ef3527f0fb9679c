#pragma once

// The project as read from its file. Readers use the in-memory copy; every change is written to
// the file in a transaction first and applied here only after it committed.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cvproj {

struct Floor {
    int id = 0;
    std::wstring name;
    double base = 0;
    double height = 0;
};

// What every component of one type shares: the elevation frame, the layer and the defaults.
struct TypeParams {
    int type = 0;
    int floorMode = 1;  // 1: elevations relative to the floor's base; 0: absolute
    std::wstring layer;
    int colour = 7;
    std::wstring lineType = L"CONTINUOUS";
    int bgKind = 0;     // bit 1: default bottom given, bit 2: default top given
    double bottom = 0;  // relative to the floor's base
    double top = 0;
};

struct Attribute {
    std::wstring group;
    std::wstring name;
    std::wstring value;
    std::wstring des;  // shown among the display parameters when not empty
};

struct Component {
    int id = -1;
    int type = 0;
    int floor = 0;
    std::wstring name;
    std::wstring remark;
    std::vector<Attribute> attributes;                            // in insertion order
    std::vector<std::pair<std::wstring, std::wstring>> vectorParms;  // in insertion order
};

struct ProjectModel {
    std::map<int, Floor> floors;
    std::map<int, TypeParams> types;
    std::map<int, Component> components;
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> dialogValues;
    int currentComponent = -1;
    int currentFloor = -1;
    int runMode = 1;
};

}  // namespace cvproj
