/*
 * Checks that undo puts a drawing back exactly, mostly by comparing a dump taken before a command
 * mark with one taken after undoLastMark. Objects are changed through opens for write inside the
 * mark, and the database is expected to restore them from its own snapshots. Injected faults cover
 * commands that stop halfway. The fault settings belong to the host and not to a test, so they are
 * cleared on both sides of each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/AcDbArc.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/DxfFile.h"

namespace {

// A drawing of a line, an arc and a polyline with a named record.
class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::ClearFaults();
        line = append(new AcDbLine({0, 0, 0}, {100, 0, 0}));
        arc = append(new AcDbArc({0, 0, 0}, 50, 0, 1.5));
        auto* pl = new AcDbPolyline();
        pl->addVertexAt(0, {0, 0}, 0.5);
        pl->addVertexAt(1, {10, 0});
        poly = append(pl);
        AcDbObject* obj = nullptr;
        // The polyline is opened again because append has closed it, and adding the dictionary is
        // a write.
        ASSERT_EQ(acdbOpenObject(obj, poly, AcDb::kForWrite), AcDb::eOk);
        ASSERT_EQ(obj->createExtensionDictionary(), AcDb::eOk);
        obj->close();
    }
    void TearDown() override { cvhost::ClearFaults(); }
    AcDbObjectId append(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    // Opens for write, applies the change and closes. If the open throws, the change never runs. A
    // failed ASSERT returns from this helper only, so the calling test goes on.
    template <typename T, typename F>
    void edit(AcDbObjectId id, F change) {
        T* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), AcDb::eOk);
        change(obj);
        obj->close();
    }

    // The drawing as its saved file reads.
    std::string saved() const {
        std::string text;
        std::wstring error;
        EXPECT_TRUE(cvhost::WriteDxfText(db, text, error));
        return text;
    }

    AcDbDatabase db;
    AcDbObjectId line, arc, poly;
};

TEST_F(UndoTest, UndoOfACommandRestoresTheDrawingExactly) {
    // Snapshots of objects with extended data and without it are filed apart.
    edit<AcDbArc>(arc, [](AcDbArc* a) { a->setXData({{1001, L"app"}, {1070, 3}}); });
    // Three views of the starting state: the dump, the saved file and the next free handle. The
    // handle shows that undo also gives back the numbers used by added objects.
    const auto before = db.dump();
    const std::string file = saved();
    const AcDbHandle next = db.nextHandle();
    db.beginCommandMark();
    edit<AcDbLine>(line, [](AcDbLine* l) { l->setEndPoint({7, 7, 0}); });
    edit<AcDbLine>(line, [](AcDbLine* l) { l->setStartPoint({1, 1, 0}); });  // second open: no new snapshot
    edit<AcDbLine>(line, [](AcDbLine* l) { l->setXData({{1001, L"app"}}); });
    // Clears the extended data and erases in a single open, so the snapshot has to bring back both
    // the arc and its data.
    edit<AcDbArc>(arc, [](AcDbArc* a) {
        a->setXData({});
        a->erase();
    });
    // Writes to the polyline and, while it is still open, to its extension dictionary, so one edit
    // touches two existing objects and adds a third.
    edit<AcDbPolyline>(poly, [](AcDbPolyline* p) {
        p->setClosed(true);
        p->setColorIndex(3);
        AcDbDictionary* dict = nullptr;
        ASSERT_EQ(acdbOpenObject(dict, p->extensionDictionary(), AcDb::kForWrite), AcDb::eOk);
        auto* rec = new AcDbXrecord();
        rec->setData({{1, L"new"}});
        AcDbObjectId recId;
        ASSERT_EQ(dict->setAt(L"rec", rec, recId), AcDb::eOk);
        rec->close();
        dict->close();
    });
    const AcDbObjectId added = append(new AcDbLine({5, 5, 0}, {6, 6, 0}));
    AcDbLayerInfo layer;
    layer.name = L"New";
    ASSERT_EQ(db.addLayer(layer), AcDb::eOk);
    // The polyline now refers to a layer that was itself added inside the mark. Undo has to
    // restore the old layer name as well as remove the new layer.
    edit<AcDbPolyline>(poly, [](AcDbPolyline* p) {  // the names its snapshot holds come back
        EXPECT_EQ(p->setLayer(L"New"), AcDb::eOk);
        EXPECT_EQ(p->setLinetype(L"Dashed"), AcDb::eOk);
    });
    // An arc takes the line's place under the same id, so undo must bring back an object of
    // another class and not just its field values. Opening the id as a line further down checks
    // this.
    edit<AcDbLine>(line, [&](AcDbLine* old) {
        EXPECT_EQ(old->handOverTo(new AcDbArc({1, 1, 0}, 3, 0, 1)), AcDb::eObjectToBeDeleted);
    });
    db.endCommandMark();
    // Without this check, an undo that does nothing would pass if the edits had done nothing
    // either.
    ASSERT_NE(db.dump(), before);

    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);
    EXPECT_EQ(db.dump(), before);
    EXPECT_EQ(saved(), file) << "the saved files compare equal";
    EXPECT_EQ(db.nextHandle(), next);
    EXPECT_FALSE(added.isValid());
    EXPECT_FALSE(db.hasLayer(L"New"));
    AcDbLine* restored = nullptr;
    ASSERT_EQ(acdbOpenObject(restored, line, AcDb::kForRead), AcDb::eOk);  // the line is back in its place
    EXPECT_TRUE(restored->endPoint().isEqualTo({100, 0, 0}));
    restored->close();
    // SetUp built the drawing outside any mark, so after one undo there is nothing left to take
    // back.
    EXPECT_EQ(db.undoLastMark(), AcDb::eNotApplicable);
}

// A command writing many objects, one of them with more fields than the snapshots' filer makes
// room for at once, is taken back whole: every snapshot is still there to restore its object.
TEST_F(UndoTest, UndoOfACommandWritingManyObjectsRestoresEachOfThem) {
    std::vector<AcDbObjectId> lines;
    for (int i = 0; i < 300; ++i) lines.push_back(append(new AcDbLine({double(i), 0, 0}, {double(i), 10, 0})));
    auto* big = new AcDbPolyline();
    // The y values run from 0 to 6 and the bulges from 0 to 0.04, so vertices restored in the
    // wrong order would show in the dump.
    for (unsigned int i = 0; i < 5000; ++i) big->addVertexAt(i, {double(i), double(i % 7)}, 0.01 * (i % 5));
    const AcDbObjectId bigId = append(big);
    const auto before = db.dump();

    db.beginCommandMark();
    for (size_t i = 0; i < lines.size(); ++i) {
        edit<AcDbLine>(lines[i], [&](AcDbLine* l) { l->setEndPoint({double(i), -5.0, 1.0}); });
        // The big snapshot is taken in the middle: 151 lines are written before it and 149 after
        // it. Room made for it must not disturb the earlier snapshots or the later ones.
        if (i == 150) edit<AcDbPolyline>(bigId, [](AcDbPolyline* p) { p->setClosed(true); p->removeVertexAt(0); });
    }
    db.endCommandMark();
    ASSERT_NE(db.dump(), before);
    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);
    EXPECT_EQ(db.dump(), before);
}

TEST_F(UndoTest, NestedMarksUndoAsOneAndAnOpenMarkEndsOnUndo) {
    const auto before = db.dump();
    db.beginCommandMark();
    edit<AcDbLine>(line, [](AcDbLine* l) { l->setEndPoint({1, 2, 0}); });
    db.beginCommandMark();
    append(new AcDbLine());
    db.endCommandMark();
    // Ending the inner mark leaves the outer one open, so both edits still belong to one command.
    EXPECT_TRUE(db.inCommandMark());
    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);  // the failed command, still open
    EXPECT_FALSE(db.inCommandMark());
    EXPECT_EQ(db.dump(), before);
}

TEST_F(UndoTest, FaultHookFailsTheNthAppendAndThrowsOnTheNthOpenForWrite) {
    // With a count of 2 the first append goes through and the second fails.
    cvhost::FailNthAppend(2);
    AcDbObjectId id;
    auto* first = new AcDbLine();
    EXPECT_EQ(db.appendToModelSpace(first, id), AcDb::eOk);
    first->close();
    // Can live on the stack only because the append is meant to fail. An object that the database
    // had taken over would be its to delete.
    AcDbLine second;
    EXPECT_EQ(db.appendToModelSpace(&second, id), AcDb::eOutOfMemory);
    EXPECT_FALSE(second.isDatabaseResident());  // the caller keeps what failed

    cvhost::ThrowOnNthOpenForWrite(1);
    AcDbObject* obj = nullptr;
    EXPECT_THROW(acdbOpenObject(obj, line, AcDb::kForWrite), cvhost::AcDbInjectedFault);
    ASSERT_EQ(acdbOpenObject(obj, line, AcDb::kForWrite), AcDb::eOk);  // only the one open
    obj->close();
}

TEST_F(UndoTest, UndoAfterAFaultInTheMiddleOfACommandTakesBackWhatWasDone) {
    const auto before = db.dump();
    db.beginCommandMark();
    // Set after SetUp has done its own open for write, so the count covers only the edits below:
    // the line is the first, the arc the second.
    cvhost::ThrowOnNthOpenForWrite(2);
    try {
        edit<AcDbLine>(line, [](AcDbLine* l) { l->setEndPoint({3, 3, 0}); });
        // The open throws before the change runs, so the arc keeps its radius and only the line
        // has to be restored.
        edit<AcDbArc>(arc, [](AcDbArc* a) { a->setRadius(9); });
        FAIL() << "the second open should have thrown";
    } catch (const cvhost::AcDbInjectedFault&) {
    }
    // The exception skipped any end of the mark, so undo works here on a command that is still
    // open.
    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);
    EXPECT_EQ(db.dump(), before);
}

}  // namespace
