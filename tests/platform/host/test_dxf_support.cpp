#include "test_dxf_support.h"

#include <gtest/gtest.h>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DxfFile.h"
#include "mfc/Utf8.h"

ACRX_DEFINE_MEMBERS(CvTestPin, AcDbEntity, L"CVTESTPIN");

AcDb::ErrorStatus CvTestPin::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(at);
    filer->writeObjectId(target);
    return filer->filerStatus();
}

AcDb::ErrorStatus CvTestPin::dwgInFields(AcDbDwgFiler* filer) {
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&at);
    filer->readObjectId(&target);
    return filer->filerStatus();
}

AcDb::ErrorStatus CvTestPin::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker(L"CvTestPin");
    filer->writePoint3d(10, at);
    filer->writeObjectId(340, target);
    if (badItem.code() >= 0) filer->writeItem(badItem);
    return filer->filerStatus();
}

AcDb::ErrorStatus CvTestPin::dxfInFields(AcDbDxfFiler* filer) {
    const AcDb::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != AcDb::eOk) return es;
    return readSection(filer, L"CvTestPin", [&](const AcDbTypedValue& item) {
        if (item.code() == 10) at = item.asPoint3d();
        if (item.code() == 340) target = filer->idForHandle(item.asHandle());
    });
}

AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* ent, const wchar_t* layer) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
    EXPECT_EQ(ent->setLayer(layer), AcDb::eOk);
    ent->close();
    return id;
}

SampleDrawing MakeSampleDrawing() {
    SampleDrawing s;
    AcDbDatabase& db = *s.db;
    AcDbLayerInfo wall{L"墙体", AcCmColor::fromIndex(1), L"CONTINUOUS", true, false};
    AcDbLayerInfo axis{L"轴线", AcCmColor(), L"DASHED", false, false};
    axis.color.setRGB(10, 200, 30);
    AcDbLayerInfo hidden{L"隐藏", AcCmColor::fromIndex(4), L"CONTINUOUS", false, true};
    for (const AcDbLayerInfo& info : {wall, axis, hidden}) EXPECT_EQ(db.addLayer(info), AcDb::eOk);
    EXPECT_EQ(db.setClayer(L"轴线"), AcDb::eOk);

    s.circle = Append(db, new AcDbCircle({500, 600, 0}, {0, 0, 1}, 250), L"轴线");
    auto* line = new AcDbLine({0, 0, 0}, {4000, 0, 0});
    s.line = Append(db, line, L"墙体");
    s.arc = Append(db, new AcDbArc({1000, 1000, 0}, 300, 0.25, 2.5));
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, {0, 0});
    pl->addVertexAt(1, {3000, 0}, 0.5);
    pl->addVertexAt(2, {3000, 2000});
    pl->setClosed(true);
    s.polyline = Append(db, pl, L"墙体");
    s.text = Append(db, new AcDbText({10, 20, 0}, L"墙 A^B\n第二行", 300));
    auto* pin = new CvTestPin();
    pin->at = {7, 8, 9};
    pin->target = s.circle;
    s.pin = Append(db, pin);
    s.erased = Append(db, new AcDbLine({1, 1, 0}, {2, 2, 0}));

    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, s.line, AcDb::kForWrite), AcDb::eOk);
    ent->setXData({{1001, L"QDAPP"}, {1000, L"中文"}, {1070, 12}, {1010, AcGePoint3d(1, 2, 3)}, {1005, s.circle.handle()}});
    ent->setColorIndex(3);
    ent->createExtensionDictionary();
    const AcDbObjectId dictId = ent->extensionDictionary();
    ent->close();
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), AcDb::eOk);
    auto* record = new AcDbXrecord();
    record->setData({{1, L"斜墙"}, {40, 2.5}, {330, s.circle.handle()}, {10, AcGePoint3d(1, 2, 3)}});
    EXPECT_EQ(dict->setAt(L"关联", record, s.record), AcDb::eOk);
    record->close();
    dict->close();

    EXPECT_EQ(acdbOpenAcDbEntity(ent, s.erased, AcDb::kForWrite), AcDb::eOk);
    ent->erase();
    ent->close();

    auto* loose = new AcDbXrecord();
    loose->setData({{70, 5}});
    EXPECT_EQ(db.addAcDbObject(loose, s.looseRecord), AcDb::eOk);
    loose->close();
    return s;
}

std::string SaveText(const AcDbDatabase& db) {
    std::string text;
    std::wstring error;
    EXPECT_TRUE(cvhost::WriteDxfText(db, text, error)) << cvToUtf8(error);
    return text;
}

std::unique_ptr<AcDbDatabase> OpenText(const std::string& text) {
    auto db = std::make_unique<AcDbDatabase>();
    std::wstring error;
    EXPECT_TRUE(cvhost::ReadDxfText(text, *db, error)) << cvToUtf8(error);
    return db;
}
