/*
 * Fills a ProjectModel in memory with fixed data and returns it by value. Floors come first, then
 * the type entries with their default elevations, then components 1 to 23, each of a type that has
 * an entry. A small builder writes straight into the local model and hands back references,
 * through which attributes and vector parameters are added.
 */
#include "SampleProject.h"

#include <utility>

#include "projectdb/ParmNames.h"

namespace cvproj {

namespace {

// Serves as the model's current floor and as the floor of every component, so all components lie
// on the current floor.
constexpr int kCurrentFloor = 2;

struct Builder {
    ProjectModel& model;

    // Fills the entry kept under id; a repeated id would overwrite type and name but append
    // further attributes to those already there.
    Component& Add(int id, int type, const wchar_t* name) {
        Component& c = model.components[id];
        c.id = id;
        c.type = type;
        c.floor = kCurrentFloor;
        c.name = name;
        return c;
    }
    static void Attr(Component& c, const wchar_t* name, const wchar_t* value, const wchar_t* des = L"") {
        c.attributes.push_back({CComParmsSet_ParmName::NQ_ParmType, name, value, des});
    }
    void Type(int type, const wchar_t* layer, int colour, int bgKind, double bottom, double top) {
        model.types[type] = {type, 1, layer, colour, L"CONTINUOUS", bgKind, bottom, top};
    }
    // An empty strength is still stored, as an attribute with an empty value (components 8 and
    // 10).
    Component& Wall(int id, int type, const wchar_t* name, const wchar_t* width, const wchar_t* material,
                    const wchar_t* strength) {
        Component& c = Add(id, type, name);
        Attr(c, CComParmsSet_ParmName::Width, width, L"厚度(mm)");
        Attr(c, L"Material", material, L"材质");
        Attr(c, L"Strength", strength, L"强度等级");
        return c;
    }
};

}  // namespace

ProjectModel SampleProject() {
    ProjectModel model;
    // The floors stack by base and height: floor 3 from -1500 to 0, floor 1 from 0 to 3000, floor
    // 2 from 3000 to 6000.
    model.floors[1] = {1, L"首层", 0, 3000};
    model.floors[2] = {2, L"第2层", 3000, 3000};
    model.floors[3] = {3, L"基础层", -1500, 1500};
    model.currentFloor = kCurrentFloor;
    Builder b{model};

    // Defaults are relative to the floor's base: walls from the floor to its top, footings below.
    for (int type = 301; type <= 309; ++type) b.Type(type, L"QD_墙", 7, 3, 0, 3000);
    b.Type(317, L"QD_人防墙", 1, 3, 0, 3000);
    b.Type(312, L"QD_砌体加筋", 6, 3, 0, 3000);
    b.Type(315, L"QD_外墙外边线", 2, 0, 0, 0);
    b.Type(316, L"QD_满铺线", 3, 0, 0, 0);
    b.Type(318, L"QD_墙墙加腋", 4, 3, 0, 3000);
    b.Type(319, L"QD_墙板加腋", 4, 3, 0, 3000);
    // CTJGJData keeps one face of a footing and derives the other from the height. 501 keeps its
    // bottom: -1500 with height 600 gives a top of -900. 502 keeps its top: -1000 with height 500
    // gives a bottom of -1500, not the 0 entered here.
    b.Type(501, L"QD_条基", 5, 1, -1500, 0);
    b.Type(502, L"QD_条基", 5, 2, 0, -1000);
    for (int type = 201; type <= 203; ++type) b.Type(type, L"QD_柱", 1, 3, 0, 3000);
    b.Type(401, L"QD_板", 3, 2, 0, 3000);
    b.Type(507, L"QD_筏板", 5, 2, 0, -1000);

    b.Wall(1, 302, L"砼墙200", L"200", L"现浇混凝土", L"C30");
    b.Wall(2, 302, L"砼墙120", L"120", L"现浇混凝土", L"C30");
    b.Wall(3, 301, L"外墙240", L"240", L"现浇混凝土", L"C30");
    b.Wall(4, 303, L"砼墙250", L"250", L"现浇混凝土", L"C35");
    b.Wall(5, 304, L"砖墙240", L"240", L"烧结砖", L"M5");
    b.Wall(6, 305, L"砌块墙200", L"200", L"加气混凝土砌块", L"M5");
    b.Wall(7, 306, L"填充墙120", L"120", L"加气混凝土砌块", L"M5");
    b.Wall(8, 307, L"隔墙100", L"100", L"轻质隔墙板", L"");
    b.Wall(9, 308, L"剪力墙300", L"300", L"现浇混凝土", L"C40");
    b.Wall(10, 309, L"保温墙80", L"80", L"保温板", L"");
    b.Wall(11, 317, L"人防墙300", L"300", L"现浇混凝土", L"C35");

    // Footing sections: centre line at x = 0, x growing to the right of the running direction.
    Component& tj1 = b.Add(12, 501, L"条基1000");
    Builder::Attr(tj1, CComParmsSet_ParmName::Width, L"1000", L"宽度(mm)");
    Builder::Attr(tj1, CComParmsSet_ParmName::Height, L"600", L"高度(mm)");
    Builder::Attr(tj1, L"Strength", L"C25", L"强度等级");
    // Stepped outline that fits the width and height above: 1000 wide up to 300, then 600 wide up
    // to 600.
    tj1.vectorParms.emplace_back(L"JM", L"-500,0;500,0;500,300;300,300;300,600;-300,600;-300,300;-500,300");
    Component& tj2 = b.Add(13, 502, L"偏心条基800");
    Builder::Attr(tj2, CComParmsSet_ParmName::Width, L"800", L"宽度(mm)");
    Builder::Attr(tj2, CComParmsSet_ParmName::Height, L"500", L"高度(mm)");
    Builder::Attr(tj2, L"Strength", L"C25", L"强度等级");
    // Off centre: 200 to the left of the centre line and 600 to the right make the width of 800.
    tj2.vectorParms.emplace_back(L"JM", L"-200,0;600,0;600,500;-200,500");

    b.Add(14, 315, L"外墙外边线");
    b.Add(15, 316, L"满铺线");

    Component& qq = b.Add(16, 318, L"墙墙加腋");
    qq.vectorParms = {{L"B1", L"100"}, {L"B2", L"100"}};
    // Text instead of a number, so the haunch keeps its default top and bottom.
    Builder::Attr(qq, L"dbg", L"同墙顶");
    Builder::Attr(qq, L"dibg", L"同墙底");
    Component& qb = b.Add(17, 319, L"墙板加腋");
    qb.vectorParms = {{L"H", L"100"}, {L"B", L"200"}};
    Builder::Attr(qb, CComParmsSet_ParmName::VectorID, L"31902");
    Builder::Attr(qb, L"dbg", L"同板顶");

    // Node-type codes of each node family and the length formulas ("Ln": the clear span).
    Component& zj = b.Add(18, 312, L"砌体加筋");
    // The first element spells out std::pair so that the list's type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [name, value] : {std::pair{L"QTJJ", L"2A6@500"}, {L"FBJ", L"A6@250"}, {L"S_Ljd", L"31201"},
                                      {L"S_Tjd", L"31209"}, {L"S_Sjd", L"31215"}, {L"S_Yjd1", L"31219"},
                                      {L"S_tsrcd", L"Ln/4"}, {L"S_gsrcd", L"Ln/4"}, {L"S_qsrcd", L"Ln/4"},
                                      {L"S_wsrcd", L"700"}})
        Builder::Attr(zj, name, value);

    const struct {
        int id, type;
        const wchar_t *name, *width, *height;
    } others[] = {{19, 201, L"框架柱KZ1", L"500", L"500"}, {20, 202, L"构造柱GZ1", L"240", L"240"},
                  {21, 203, L"暗柱AZ1", L"200", L"400"},    {22, 401, L"现浇板120", L"", L"120"},
                  {23, 507, L"筏板500", L"", L"500"}};
    for (const auto& o : others) {
        Component& c = b.Add(o.id, o.type, o.name);
        // The slab and the raft have an empty width and get no width attribute.
        if (*o.width) Builder::Attr(c, CComParmsSet_ParmName::Width, o.width, L"宽度(mm)");
        Builder::Attr(c, CComParmsSet_ParmName::Height, o.height, L"高度(mm)");
    }
    model.currentComponent = 1;
    return model;
}

}  // namespace cvproj
