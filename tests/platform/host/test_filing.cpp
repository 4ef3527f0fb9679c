#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbDimension.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"

namespace {

std::vector<std::uint8_t> binary(const AcDbObject& obj) {
    AcDbMemoryFiler filer;
    obj.dwgOutFields(&filer);
    return filer.buffer();
}

AcDbTypedValueList dxf(const AcDbObject& obj) {
    AcDbDxfMemoryFiler filer;
    obj.dxfOutFields(&filer);
    return filer.items();
}

std::unique_ptr<AcDbEntity> samplePolyline() {
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, {0, 0}, 0.25, 1.0, 2.0);
    pl->addVertexAt(1, {10, 0});
    pl->addVertexAt(2, {10, 5}, -0.5);
    pl->setClosed(true);
    pl->setElevation(3);
    return pl;
}

struct Sample {
    const char* name;
    std::function<std::unique_ptr<AcDbEntity>()> make;
    const wchar_t* dxfName;
    std::vector<int> codes;  // the group codes after the entity section, in order
};

class Filing : public ::testing::TestWithParam<Sample> {};

TEST_P(Filing, BinaryAndDxfRoundTripsKeepEveryField) {
    auto original = GetParam().make();
    original->setColorIndex(5);
    original->setXData({{1001, L"app"}, {1070, 3}});

    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(original->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->isA(), original->isA());
    EXPECT_EQ(binary(*copy), binary(*original));
    EXPECT_EQ(copy->xData(), original->xData());

    const AcDbTypedValueList items = dxf(*original);
    std::vector<int> codes;
    bool afterEntity = false;
    for (const AcDbTypedValue& item : items) {
        if (afterEntity) codes.push_back(item.code());
        if (item.code() == 62) afterEntity = true;  // the colour closes the entity section here
    }
    EXPECT_EQ(codes, GetParam().codes);
    EXPECT_EQ(original->isA()->dxfName(), std::wstring(GetParam().dxfName));

    std::unique_ptr<AcDbEntity> read(AcDbEntity::cast(original->isA()->create()));
    AcDbDxfMemoryFiler filer(nullptr, items);
    ASSERT_EQ(read->dxfInFields(&filer), AcDb::eOk);
    EXPECT_EQ(dxf(*read), items);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Filing,
    ::testing::Values(
        Sample{"Line", [] { return std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)); }, L"LINE",
               {100, 10, 11}},
        Sample{"Arc", [] { return std::make_unique<AcDbArc>(AcGePoint3d(1, 2, 0), 7.0, 0.5, 2.0); }, L"ARC",
               {100, 10, 40, 100, 50, 51}},
        Sample{"Circle", [] { return std::make_unique<AcDbCircle>(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 0, 1), 3.0); },
               L"CIRCLE", {100, 10, 40}},
        Sample{"Ellipse",
               [] { return std::make_unique<AcDbEllipse>(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(5, 0, 0), 0.5, 0.0, 1.0); },
               L"ELLIPSE", {100, 10, 11, 40, 41, 42}},
        Sample{"Polyline", samplePolyline, L"LWPOLYLINE", {100, 90, 70, 38, 10, 40, 41, 42, 10, 10, 42}},
        Sample{"AlignedDimension",
               [] { return std::make_unique<AcDbAlignedDimension>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(5, 3, 0)); },
               L"", {100, 1, 100, 10, 13, 14, 52}},
        Sample{"Text", [] { return std::make_unique<AcDbText>(AcGePoint3d(1, 1, 0), L"墙 1", 300.0, 0.5); }, L"TEXT",
               {100, 10, 40, 1, 50}}),
    [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.name); });

TEST(Filing, ArcAnglesAreDegreesInDxf) {
    AcDbArc arc({0, 0, 0}, 1, std::numbers::pi / 2, std::numbers::pi);
    const AcDbTypedValueList items = dxf(arc);
    ASSERT_EQ(items.back().code(), 51);
    EXPECT_NEAR(items.back().asDouble(), 180.0, 1e-12);
}

TEST(Filing, ReadingPastTheEndOrTheWrongKindIsReported) {
    AcDbMemoryFiler filer;
    filer.writeInt32(7);
    filer.writeInt32(8);
    filer.rewind();
    double d = 1.5;
    EXPECT_EQ(filer.readDouble(&d), AcDb::eFilerError);  // an int32 is not a double
    EXPECT_EQ(d, 1.5);
    std::int32_t i = 0;
    EXPECT_EQ(filer.readInt32(&i), AcDb::eFilerError);  // the first failure sticks
    filer.rewind();
    ASSERT_EQ(filer.readInt32(&i), AcDb::eOk);
    EXPECT_EQ(i, 7);
    ASSERT_EQ(filer.readInt32(&i), AcDb::eOk);
    EXPECT_EQ(filer.readInt32(&i), AcDb::eEndOfFile);

    // A truncated record leaves the object as it was.
    AcDbPolyline pl;
    pl.addVertexAt(0, {9, 9});
    AcDbMemoryFiler plBytes;
    pl.dwgOutFields(&plBytes);
    auto truncated = plBytes.buffer();
    truncated.resize(truncated.size() - 3);
    AcDbMemoryFiler plCut;
    plCut.setBuffer(truncated);
    AcDbPolyline target;
    EXPECT_NE(target.dwgInFields(&plCut), AcDb::eOk);
    EXPECT_EQ(target.numVerts(), 0u);
}

// A zero run gives each value it stands for, of whatever fixed-size kind is read, as a zero, and
// then the values filed after it; a text never comes out of one.
TEST(Filing, AZeroRunReadsBackAsZerosOfEachKind) {
    AcDbMemoryFiler filer(AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked);
    filer.writeZeroRun<bool, std::int16_t, std::int32_t, AcGePoint3d, double>();
    filer.writeInt32(7);
    filer.writeZeroRun<double>();
    filer.rewind();
    bool b = true;
    std::int16_t s = 3;
    std::int32_t i = 3;
    AcGePoint3d p(1, 2, 3);
    double d = 4;
    ASSERT_EQ(filer.readBool(&b), AcDb::eOk);
    ASSERT_EQ(filer.readInt16(&s), AcDb::eOk);
    ASSERT_EQ(filer.readInt32(&i), AcDb::eOk);
    ASSERT_EQ(filer.readPoint3d(&p), AcDb::eOk);
    ASSERT_EQ(filer.readDouble(&d), AcDb::eOk);
    EXPECT_FALSE(b);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(d, 0.0);
    ASSERT_EQ(filer.readInt32(&i), AcDb::eOk);
    EXPECT_EQ(i, 7);
    std::wstring text = L"kept";
    EXPECT_EQ(filer.readString(&text), AcDb::eFilerError);
    EXPECT_EQ(text, L"kept");
}

// Zeros in a run, also inside a tuple, stand for that many zeros between the run's other values.
TEST(Filing, ZerosInARunReadBackBetweenItsValues) {
    using Zeros = AcDbMemoryFiler::Zeros;
    AcDbMemoryFiler filer(AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked);
    filer.writeRun(std::int32_t{5}, Zeros{2}, std::tuple(1.5, Zeros{}, 2.5), std::int32_t{9});
    filer.rewind();
    std::int32_t first = 0, last = 0;
    AcGePoint3d p(1, 2, 3);
    double between = 1, after = 0;
    ASSERT_EQ(filer.readInt32(&first), AcDb::eOk);
    ASSERT_EQ(filer.readPoint3d(&p), AcDb::eOk);
    ASSERT_EQ(filer.readDouble(&between), AcDb::eOk);
    ASSERT_EQ(filer.readDouble(&after), AcDb::eOk);
    ASSERT_EQ(filer.readInt32(&last), AcDb::eOk);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(p, AcGePoint3d(0, 0, 1.5));
    EXPECT_EQ(between, 0.0);
    EXPECT_EQ(after, 2.5);
    EXPECT_EQ(last, 9);
    EXPECT_TRUE(filer.atEnd());
}

// An undo snapshot files an entity's look left at its defaults as one mark: read back into an
// entity whose look differs in everything, or filed with any one part changed, the look is as filed.
TEST(Filing, APackedLookComesBackAsFiled) {
    const auto look = [](const AcDbEntity& e) {
        return std::tuple(e.layer(), e.color(), std::wstring(e.linetype()), e.linetypeScale(), e.lineWeight(), e.visibility());
    };
    const auto readBack = [](const AcDbEntity& source, AcDbEntity& into) {
        AcDbMemoryFiler packed(AcDb::kUndoFiler, AcDbMemoryFiler::Form::kPacked);
        ASSERT_EQ(source.dwgOutFields(&packed), AcDb::eOk);
        AcDbMemoryFiler reader(AcDb::kUndoFiler);
        reader.setBuffer(packed.buffer());
        ASSERT_EQ(into.dwgInFields(&reader), AcDb::eOk);
        EXPECT_TRUE(reader.atEnd());
    };
    const auto changeAll = [](AcDbEntity& e) {
        AcCmColor byBlock;
        byBlock.setByBlock();
        e.setColor(byBlock);
        e.setLinetype(L"Dashed");
        e.setLinetypeScale(2.0);
        e.setLineWeight(30);
        e.setVisibility(false);
    };
    const std::vector<std::function<void(AcDbEntity&)>> changes = {
        [](AcDbEntity& e) { e.setColorIndex(1); },       [](AcDbEntity& e) { e.setLinetype(L"Dashed"); },
        [](AcDbEntity& e) { e.setLinetypeScale(-1.0); }, [](AcDbEntity& e) { e.setLineWeight(30); },
        [](AcDbEntity& e) { e.setVisibility(false); },   [](AcDbEntity&) {},
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        AcDbLine source(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        changes[i](source);
        AcDbLine into;
        changeAll(into);
        readBack(source, into);
        EXPECT_EQ(look(into), look(source));
    }
}

// A colour read back equals the colour filed, whatever index or RGB the object held before.
TEST(Filing, AColourReadBackEqualsTheOneFiled) {
    AcCmColor byBlock, trueColour;
    byBlock.setByBlock();
    trueColour.setRGB(10, 20, 30);
    const AcCmColor colours[] = {AcCmColor(), byBlock, AcCmColor::fromIndex(5), trueColour};
    for (const AcCmColor& filed : colours) {
        for (const AcCmColor& before : colours) {
            AcDbLine source(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
            source.setColor(filed);
            AcDbMemoryFiler filer(AcDb::kCopyFiler);
            ASSERT_EQ(source.dwgOutFields(&filer), AcDb::eOk);
            AcDbLine into;
            into.setColor(before);
            AcDbMemoryFiler reader(AcDb::kCopyFiler);
            reader.setBuffer(filer.buffer());
            ASSERT_EQ(into.dwgInFields(&reader), AcDb::eOk);
            EXPECT_TRUE(into.color() == filed) << filed.colorIndex() << " over " << before.colorIndex();
        }
    }
}

// A filer given bytes appends to them and reads no further than them, whatever room their vector
// holds beyond them; bytes handed over and given back take exactly what a fresh filer writes.
TEST(Filing, AGivenBufferHoldsExactlyTheBytesWritten) {
    const auto write = [](AcDbMemoryFiler& f) {
        f.writeInt32(7);
        f.writeString(L"wall");
        f.writePoint3d({1, 2, 3});
        f.writeString(L"");
    };
    AcDbMemoryFiler fresh;
    write(fresh);
    const std::vector<std::uint8_t> expected = fresh.buffer();

    std::vector<std::uint8_t> stale(1000, 0xAB);
    stale.resize(5);
    AcDbMemoryFiler reused;
    reused.setBuffer(std::move(stale));
    write(reused);
    std::vector<std::uint8_t> bytes = reused.takeBuffer();
    ASSERT_EQ(bytes.size(), 5 + expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin() + 5));
    EXPECT_TRUE(reused.buffer().empty());

    bytes.clear();
    reused.setBuffer(std::move(bytes));
    write(reused);
    EXPECT_EQ(reused.buffer(), expected);
    bytes = reused.takeBuffer();
    bytes.reserve(4 * bytes.size());
    reused.setBuffer(std::move(bytes));
    std::int32_t i = 0;
    std::wstring text;
    AcGePoint3d p;
    EXPECT_EQ(reused.readInt32(&i), AcDb::eOk);
    EXPECT_EQ(reused.readString(&text), AcDb::eOk);
    EXPECT_EQ(reused.readPoint3d(&p), AcDb::eOk);
    EXPECT_EQ(reused.readString(&text), AcDb::eOk);
    EXPECT_TRUE(reused.atEnd());
    EXPECT_EQ(reused.readInt32(&i), AcDb::eEndOfFile);
    EXPECT_EQ(std::vector<double>({double(i), p.x, p.y, p.z}), std::vector<double>({7, 1, 2, 3}));
}

// Records filed one after another, small ones and one larger than the room a filer makes at
// once, each stay whole where they were filed and hold the bytes a fresh filer writes for them,
// and each begins with a clean status.
TEST(Filing, RecordsStayInPlaceAsLaterOnesAreFiled) {
    const auto write = [](AcDbMemoryFiler& f, int i) {
        f.writeInt32(i);
        f.writeString(std::wstring(static_cast<size_t>(i == 150 ? 30000 : i * 7 % 90), L'a' + i % 26));
        f.writePoint3d({double(i), 2.0 * i, -1.0});
    };
    AcDbMemoryFiler records(AcDb::kUndoFiler);
    std::vector<std::span<const std::uint8_t>> filed;
    for (int i = 0; i < 400; ++i) {
        records.startRecord();
        EXPECT_EQ(records.filerStatus(), AcDb::eOk);
        write(records, i);
        records.setFilerStatus(AcDb::eFilerError);
        filed.push_back(records.record());
    }
    for (int i = 0; i < 400; ++i) {
        AcDbMemoryFiler fresh;
        write(fresh, i);
        ASSERT_EQ(std::vector<std::uint8_t>(filed[i].begin(), filed[i].end()), fresh.buffer()) << "record " << i;
    }

    AcDbMemoryFiler reader;
    reader.setBuffer(filed[150]);
    std::int32_t n = 0;
    std::wstring text;
    EXPECT_EQ(reader.readInt32(&n), AcDb::eOk);
    EXPECT_EQ(reader.readString(&text), AcDb::eOk);
    EXPECT_EQ(text, std::wstring(30000, L'a' + 150 % 26));
}

TEST(Filing, DxfSubclassMarkersArePushedBackWhenAbsent) {
    AcDbDxfMemoryFiler filer(nullptr, {{100, L"Other"}, {11, AcGePoint3d(1, 2, 3)}});
    EXPECT_FALSE(filer.atSubclassData(L"Mine"));
    EXPECT_TRUE(filer.atSubclassData(L"Other"));
    AcDbTypedValue item;
    ASSERT_EQ(filer.readItem(item), AcDb::eOk);
    EXPECT_EQ(item.code(), 11);
    ASSERT_EQ(filer.pushBackItem(), AcDb::eOk);
    EXPECT_EQ(filer.pushBackItem(), AcDb::eInvalidInput);  // once only
    filer.setError(AcDb::eInvalidDxfCode, L"\nError: expected group code %d", 12);
    EXPECT_EQ(filer.filerStatus(), AcDb::eInvalidDxfCode);
    EXPECT_EQ(filer.errorMessage(), L"\nError: expected group code 12");

    AcDbLine line;
    AcDbDxfMemoryFiler noSection(nullptr, {{100, L"AcDbEntity"}, {8, L"0"}, {100, L"AcDbCircle"}});
    EXPECT_EQ(line.dxfInFields(&noSection), AcDb::eBadDxfSequence);
    EXPECT_EQ(AcDbTypedValue::kindOfCode(42), AcDbTypedValue::Kind::kDouble);
    EXPECT_EQ(AcDbTypedValue::kindOfCode(330), AcDbTypedValue::Kind::kHandle);
    EXPECT_EQ(AcDbTypedValue::kindOfCode(90), AcDbTypedValue::Kind::kInt);
}

TEST(Filing, DictionaryEntriesTravelAsHandlesAndMapBack) {
    AcDbDatabase db;
    auto* owner = new AcDbLine();
    AcDbObjectId ownerId;
    ASSERT_EQ(db.appendToModelSpace(owner, ownerId), AcDb::eOk);
    ASSERT_EQ(owner->createExtensionDictionary(), AcDb::eOk);
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, owner->extensionDictionary(), AcDb::kForWrite), AcDb::eOk);
    owner->close();
    auto* rec = new AcDbXrecord();
    AcDbObjectId recId;
    ASSERT_EQ(dict->setAt(L"CusWallOfGjModel", rec, recId), AcDb::eOk);
    rec->close();
    AcDbDxfMemoryFiler out(&db);
    dict->dxfOutFields(&out);
    dict->close();
    ASSERT_EQ(out.items().size(), 3u);
    EXPECT_EQ(out.items()[2].asHandle(), recId.handle());

    AcDbDictionary copy;
    AcDbDxfMemoryFiler in(&db, out.items());
    ASSERT_EQ(copy.dxfInFields(&in), AcDb::eOk);
    AcDbObjectId found;
    ASSERT_EQ(copy.getAt(L"CusWallOfGjModel", found), AcDb::eOk);
    EXPECT_EQ(found, recId);
}

}  // namespace
