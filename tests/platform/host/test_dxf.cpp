// Drawings saved as DXF text and read back.
#include <gtest/gtest.h>

#include "host/AcDbArc.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DxfFile.h"
#include "host/DxfProxy.h"
#include "test_dxf_support.h"

namespace {

// Saves a sample drawing as DXF text, opens the text in a new database and checks that content,
// handles and cross references survive; a hand-written file then does the same for classes the
// program does not know. Object ids from one database do not serve in another, so idOf carries
// them across by handle, and Reader keeps the found object open while its fields are checked.
// Readers are declared after the database they read, so they are destroyed, and close their
// objects, before the database goes.
template <typename T>
struct Reader {  // opens an object for read for the scope
    // Null when nothing was opened, in which case the destructor has nothing to close. The arrow
    // operator does not test for null, so check obj first where the open may fail.
    T* obj = nullptr;
    explicit Reader(AcDbObjectId id) { EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), AcDb::eOk); }
    ~Reader() { if (obj) obj->close(); }
    T* operator->() const { return obj; }
};

// The handle is what both databases share, so the lookup goes through it. An unknown handle fails
// the check but does not stop the test.
AcDbObjectId idOf(const AcDbDatabase& db, AcDbObjectId inOther) {
    AcDbObjectId id;
    EXPECT_EQ(db.getAcDbObjectId(id, inOther.handle()), AcDb::eOk);
    return id;
}

TEST(DxfRoundTrip, SavingWhatWasOpenedGivesTheSameFileAndDrawing) {
    const SampleDrawing s = MakeSampleDrawing();
    const std::string first = SaveText(*s.db);
    const auto opened = OpenText(first);
    // Comparing whole texts also covers order, number formatting and handles, which the field
    // checks below cannot do completely.
    EXPECT_EQ(SaveText(*opened), first);

    EXPECT_EQ(opened->nextHandle(), s.db->nextHandle());
    EXPECT_EQ(opened->clayer(), L"轴线");
    for (const wchar_t* name : {L"0", L"墙体", L"轴线", L"隐藏"}) {
        AcDbLayerInfo want, got;
        ASSERT_TRUE(s.db->getLayer(name, want));
        ASSERT_TRUE(opened->getLayer(name, got)) << name;
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.color, want.color);
        EXPECT_EQ(got.linetype, want.linetype);
        EXPECT_EQ(got.isOff, want.isOff);
        EXPECT_EQ(got.isHidden, want.isHidden);
        EXPECT_EQ(opened->layerId(name).handle(), s.db->layerId(name).handle());
    }
    // Model space keeps its order and handles; the erased line is gone.
    std::vector<AcDbObjectId> expected = {s.circle, s.line, s.arc, s.polyline, s.text, s.pin};
    // An assertion, not an expectation, because the loop indexes the opened model space by the
    // expected size.
    ASSERT_EQ(opened->modelSpace().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(opened->modelSpace()[i].handle(), expected[i].handle());
        EXPECT_EQ(opened->modelSpace()[i].stub() != nullptr, true);
    }
    // The erased line's handle must be unknown, not merely absent from model space.
    AcDbObjectId erased;
    EXPECT_EQ(opened->getAcDbObjectId(erased, s.erased.handle()), AcDb::eUnknownHandle);

    Reader<AcDbText> text(idOf(*opened, s.text));
    // A DXF value takes one line and the caret is the format's escape mark, so both the line break
    // and the caret in this text need escaping on the way out and decoding on the way in.
    EXPECT_EQ(std::wstring(text->textString()), L"墙 A^B\n第二行");
    Reader<AcDbLine> line(idOf(*opened, s.line));
    EXPECT_EQ(line->colorIndex(), 3);
    EXPECT_EQ(std::wstring(line->layer()), L"墙体");
    // The 1005 item holds a handle, so it can be compared with the source drawing's circle
    // directly; an object id could not.
    EXPECT_EQ(line->xData(), (AcDbTypedValueList{{1001, L"QDAPP"}, {1000, L"中文"}, {1070, 12},
                                                  {1010, AcGePoint3d(1, 2, 3)}, {1005, s.circle.handle()}}));
    Reader<AcDbPolyline> pl(idOf(*opened, s.polyline));
    EXPECT_TRUE(pl->isClosed());
    double bulge = 0;
    pl->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 0.5);
}

TEST(DxfRoundTrip, ObjectIdsInRecordsAndFieldsNameTheSameObjectsAfterOpening) {
    const SampleDrawing s = MakeSampleDrawing();
    const auto opened = OpenText(SaveText(*s.db));
    // This is the circle's id in the opened database. The checks below compare against it, so a
    // reference still pointing into the source drawing would fail.
    const AcDbObjectId circle = idOf(*opened, s.circle);

    Reader<AcDbLine> line(idOf(*opened, s.line));
    Reader<AcDbDictionary> dict(line->extensionDictionary());
    EXPECT_EQ(dict->ownerId(), line->objectId());
    AcDbObjectId recordId;
    ASSERT_EQ(dict->getAt(L"关联", recordId), AcDb::eOk);
    Reader<AcDbXrecord> record(recordId);
    EXPECT_EQ(record->ownerId(), dict->objectId());
    ASSERT_EQ(record->data().size(), 4u);
    AcDbObjectId named;
    // The record stores a bare handle. Resolving it in the opened database and comparing ids shows
    // that it reaches the circle there.
    ASSERT_EQ(opened->getAcDbObjectId(named, record->data()[2].asHandle()), AcDb::eOk);
    EXPECT_EQ(named, circle);
    EXPECT_EQ(record->data()[0].asString(), L"斜墙");

    Reader<CvTestPin> pin(idOf(*opened, s.pin));
    EXPECT_EQ(pin->target, circle);
    EXPECT_EQ(pin->at, AcGePoint3d(7, 8, 9));

    // A record without an owner is reached from no dictionary, so it must be written and read for
    // its own sake, with its owner still null.
    Reader<AcDbXrecord> loose(idOf(*opened, s.looseRecord));
    EXPECT_TRUE(loose->ownerId().isNull());
    EXPECT_EQ(loose->data(), (AcDbTypedValueList{{70, 5}}));
}

// A drawing written elsewhere: a class this program does not know (an entity and a record in
// its extension dictionary), and handles that clash with the new database's own layer "0".
const char* kForeignFile = R"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1027
  9
$HANDSEED
  5
40
  0
ENDSEC
  0
SECTION
  2
CLASSES
  0
CLASS
  1
ZZWIDGET
  2
ZzWidget
  3
Widget Maker
 90
1
 91
1
280
0
281
1
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
  5
2
330
0
100
AcDbSymbolTable
 70
1
  0
LAYER
  5
10
330
2
100
AcDbSymbolTableRecord
100
AcDbLayerTableRecord
  2
0
 70
0
 62
5
  6
Continuous
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  5
1
330
1F
100
AcDbEntity
  8
0
100
AcDbLine
 10
0.0
 20
0.0
 30
0.0
 11
5.0
 21
0.0
 31
0.0
  0
ZZWIDGET
  5
20
102
{ACAD_XDICTIONARY
360
21
102
}
330
1F
100
AcDbEntity
  8
0
100
ZzWidget
 10
1.5
 20
2.5
 30
0.0
  1
  keep  these   spaces  
 40
1.000
1001
WIDGETAPP
1070
7
  0
ENDSEC
  0
SECTION
  2
OBJECTS
  0
DICTIONARY
  5
30
330
0
100
AcDbDictionary
  0
DICTIONARY
  5
21
330
20
100
AcDbDictionary
  3
PART
350
22
  3
LINK
350
23
  0
ZZPART
  5
22
330
21
100
ZzPart
 90
42
  0
XRECORD
  5
23
330
21
100
AcDbXrecord
330
1
  0
ENDSEC
  0
EOF
)";

// Returns the lines of the first record of the given type, up to the next group 0. The search
// includes the group code line, so a CLASS entry, which names ZZWIDGET under group 1, does not
// match. An absent type gives an empty list.
std::vector<std::string> recordLines(const std::string& text, const std::string& type) {
    std::vector<std::string> lines;
    size_t pos = text.find("  0\n" + type + "\n");
    if (pos == std::string::npos) return lines;
    // Skips the four characters of the group 0 line, the type and its line break: 13 for ZZWIDGET.
    pos += 5 + type.size();
    const size_t end = text.find("\n  0\n", pos);
    std::string body = text.substr(pos, end - pos);
    for (size_t b = 0, e; b < body.size(); b = e + 1) {
        e = body.find('\n', b);
        // The body stops before its last line break, so the final line has no terminator to find.
        if (e == std::string::npos) e = body.size();
        lines.push_back(body.substr(b, e - b));
    }
    // The handle and owner lines are the writer's; the rest must be as read.
    const auto owner = std::find(lines.begin(), lines.end(), "330");
    // Drops everything through the first 330 and its value. For ZZWIDGET that takes the extension
    // dictionary group too, and the rest starts at the 100 before AcDbEntity.
    if (owner != lines.end()) lines.erase(lines.begin(), owner + 2);
    return lines;
}

TEST(DxfForeignFile, UnknownClassesAreKeptAndWrittenBackAsRead) {
    const auto db = OpenText(kForeignFile);
    ASSERT_EQ(db->modelSpace().size(), 2u);
    Reader<AcDbProxyEntity> widget(db->modelSpace()[1]);
    ASSERT_NE(widget.obj, nullptr);
    EXPECT_EQ(widget->proxyData().dxfName, L"ZZWIDGET");
    Reader<AcDbDictionary> dict(widget->extensionDictionary());
    AcDbObjectId part;
    ASSERT_EQ(dict->getAt(L"PART", part), AcDb::eOk);
    // The temporary Reader lives until the end of the whole statement, so the object is still open
    // while it is cast.
    EXPECT_NE(AcDbProxyObject::cast(Reader<AcDbObject>(part).obj), nullptr);

    const std::string saved = SaveText(*db);
    // The comparison is by raw line: the run of spaces in the widget's text and the trailing zeros
    // of 1.000 must come back unchanged, so parsing and reformatting values would fail here. A
    // record lost on saving gives an empty list and fails as well.
    for (const char* type : {"ZZWIDGET", "ZZPART"})
        EXPECT_EQ(recordLines(saved, type), recordLines(kForeignFile, type)) << type;
    EXPECT_NE(saved.find("  1\nZZWIDGET\n  2\nZzWidget\n  3\nWidget Maker\n 90\n1\n 91\n1\n"), std::string::npos);
    // The foreign file has no table of applications, so the writer has to add this name from the
    // widget's extended data.
    EXPECT_NE(saved.find("  2\nWIDGETAPP\n"), std::string::npos);  // its application is declared
    EXPECT_EQ(SaveText(*OpenText(saved)), saved);
}

TEST(DxfForeignFile, ObjectsWhoseHandleIsTakenGetANewOneAndReferencesFollow) {
    const auto db = OpenText(kForeignFile);
    AcDbLayerInfo zero;
    ASSERT_TRUE(db->getLayer(L"0", zero));
    // Color 5 comes from the file's layer "0", which has handle 10 there. Its properties go to the
    // layer the database already has, so the count below stays at one.
    EXPECT_EQ(zero.color.colorIndex(), 5);
    EXPECT_EQ(db->layerNames().size(), 1u);

    const AcDbObjectId lineId = db->modelSpace()[0];
    EXPECT_NE(lineId.handle(), AcDbHandle(1));  // handle 1 is the database's layer "0"
    Reader<AcDbLine> line(lineId);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 0, 0));

    Reader<AcDbProxyEntity> widget(db->modelSpace()[1]);
    Reader<AcDbDictionary> dict(widget->extensionDictionary());
    AcDbObjectId link;
    ASSERT_EQ(dict->getAt(L"LINK", link), AcDb::eOk);
    Reader<AcDbXrecord> record(link);
    ASSERT_EQ(record->data().size(), 1u);
    // In the file the record refers to handle 1, meaning the line. Had the reference not followed
    // the line to its new handle, it would now name layer "0".
    EXPECT_EQ(record->data()[0].asHandle(), lineId.handle());
    // The file's $HANDSEED is hexadecimal 40, which is 64, and new handles must not start below
    // it.
    EXPECT_GE(db->nextHandle().value(), 0x40u);
}

}  // namespace
