/*
 * Checks the host's object database: how ids, open modes, erasing, undo, layers, hand-over and
 * cloning behave together. The fixture gives each test a new database holding one closed line.
 * From there a test reaches an object through its id, opens it for read or write, uses it and
 * closes it again. An object left open makes later opens fail, so the order of open and close
 * matters throughout. Undo works on what happened between a begin mark and an end mark.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbDictionary.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"

namespace {

// Opens the object for write, erases it and closes it; the erase's answer.
AcDb::ErrorStatus EraseObject(const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    const AcDb::ErrorStatus es = acdbOpenObject(obj, id, AcDb::kForWrite);
    // A failed open gives nothing to close, so its status goes straight back.
    if (es != AcDb::eOk) return es;
    const AcDb::ErrorStatus erased = obj->erase();
    obj->close();
    return erased;
}

// A database with one line appended and closed.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        cvhost::ClearFaults();
        // The test's database becomes the working one before the first entity is made, so code
        // that asks for the working database finds it.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        lineId = append(new AcDbLine({0, 0, 0}, {100, 0, 0}));
    }
    void TearDown() override {
        cvhost::ClearFaults();
        // The database is a member and is destroyed after this function, so the global pointer to
        // it has to be cleared here.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    // The database takes over the entity, so callers pass it straight from new and never delete
    // it. After the append it is still open and has to be closed before its id can be opened
    // freely.
    AcDbObjectId append(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    // Adds a named record holding one integer to the entity's extension dictionary.
    void addRecord(AcDbObjectId id, const wchar_t* name, int value) {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), AcDb::eOk);
        // Only the first record of an entity creates the dictionary; further ones go into the same
        // one. The entity is open for write because creating the dictionary changes it.
        if (obj->extensionDictionary().isNull()) {
            ASSERT_EQ(obj->createExtensionDictionary(), AcDb::eOk);
        }
        AcDbDictionary* dict = nullptr;
        ASSERT_EQ(acdbOpenObject(dict, obj->extensionDictionary(), AcDb::kForWrite), AcDb::eOk);
        auto* rec = new AcDbXrecord();
        rec->setData({{90, value}});
        AcDbObjectId recId;
        ASSERT_EQ(dict->setAt(name, rec, recId), AcDb::eOk);
        rec->close();
        dict->close();
        obj->close();
    }
    // The integer of the named record, or -1 when the entity has none.
    static int recordValue(AcDbObjectId id, const wchar_t* name) {
        AcDbObject* obj = nullptr;
        // -2 tells an object that cannot be opened from one that merely lacks the record, so a
        // test expecting -1 does not pass by accident.
        if (acdbOpenObject(obj, id, AcDb::kForRead) != AcDb::eOk) return -2;
        int value = -1;
        AcDbDictionary* dict = nullptr;
        // Without an extension dictionary the id is null, this open fails, and the value stays -1.
        if (acdbOpenObject(dict, obj->extensionDictionary(), AcDb::kForRead) == AcDb::eOk) {
            AcDbObject* rec = nullptr;
            if (dict->getAt(name, rec, AcDb::kForRead) == AcDb::eOk) {
                value = static_cast<int>(AcDbXrecord::cast(rec)->data().at(0).asInt());
                rec->close();
            }
            dict->close();
        }
        obj->close();
        return value;
    }

    AcDbDatabase db;
    AcDbObjectId lineId;
};

TEST_F(DatabaseTest, IdsKnowTheirDatabaseAndStayValidWhenErased) {
    EXPECT_TRUE(lineId.isValid());
    EXPECT_EQ(lineId.database(), &db);
    AcDbObjectId found;
    ASSERT_EQ(db.getAcDbObjectId(found, lineId.handle()), AcDb::eOk);
    EXPECT_EQ(found, lineId);
    EXPECT_EQ(AcDbHandle::fromHex(lineId.handle().toHex()), lineId.handle());
    // One bad digit makes the whole text a null handle; the 12 before it is not used.
    EXPECT_TRUE(AcDbHandle::fromHex("12G").isNull());

    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForWrite), AcDb::eOk);
    ASSERT_EQ(ent->erase(), AcDb::eOk);
    ent->close();
    EXPECT_TRUE(lineId.isValid());
    EXPECT_TRUE(lineId.isErased());
    EXPECT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForRead), AcDb::eWasErased);
    // Erased objects are refused unless the last argument asks for them, and unerasing needs such
    // an open.
    ASSERT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForWrite, true), AcDb::eOk);
    EXPECT_EQ(ent->erase(false), AcDb::eOk);
    ent->close();
    EXPECT_FALSE(lineId.isErased());
}

// isValidUnerased answers isValid() && !isErased() for every kind of id: live, erased, null,
// made up, of an undone append and of a destroyed database.
TEST_F(DatabaseTest, ValidUnerasedIsValidAndNotErased) {
    // The append happens between the marks, so the undo below takes it back and leaves an id whose
    // object is gone. The next line is appended only after the undo and is not touched by it.
    db.beginCommandMark();
    const AcDbObjectId undone = append(new AcDbLine({0, 0, 0}, {0, 10, 0}));
    db.endCommandMark();
    ASSERT_EQ(db.undoLastMark(), AcDb::eOk);
    const AcDbObjectId erased = append(new AcDbLine({0, 0, 0}, {0, 20, 0}));
    ASSERT_EQ(EraseObject(erased), AcDb::eOk);
    // The address is real memory but no database entry, so the id must be found invalid without
    // treating what lies there as one.
    int junk = 0;
    const AcDbObjectId madeUp(reinterpret_cast<AcDbStub*>(&junk));
    AcDbObjectId orphan;
    {
        // The inner block destroys this database at its end, while the id made in it lives on.
        AcDbDatabase other;
        auto* c = new AcDbCircle({0, 0, 0}, {0, 0, 1}, 5);
        ASSERT_EQ(other.appendToModelSpace(c, orphan), AcDb::eOk);
        c->close();
    }
    const struct {
        AcDbObjectId id;
        bool expected;
    } cases[] = {{lineId, true}, {erased, false}, {AcDbObjectId::kNull, false},
                 {madeUp, false}, {undone, false}, {orphan, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.id.isValidUnerased(), c.expected);
        // The second check compares with the two separate queries, so the combined one cannot
        // drift away from them even if the table were wrong.
        EXPECT_EQ(c.id.isValidUnerased(), c.id.isValid() && !c.id.isErased());
    }
}

TEST_F(DatabaseTest, EntitiesOfAClassInModelSpaceOrderWithoutErasedOrOpenForWrite) {
    const AcDbObjectId text = append(new AcDbText({0, 0, 0}, L"t", 10));
    const AcDbObjectId second = append(new AcDbLine({0, 0, 0}, {0, 100, 0}));
    const AcDbObjectId erased = append(new AcDbLine({0, 0, 0}, {0, 50, 0}));
    const AcDbObjectId third = append(new AcDbLine({0, 0, 0}, {50, 0, 0}));
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), AcDb::eOk);
    obj->erase();
    obj->close();
    // The text is left out by class, the erased line by its state, and the rest keeps the order of
    // appending.
    EXPECT_EQ(db.entitiesOfClass(AcDbLine::desc()), (std::vector<AcDbObjectId>{lineId, second, third}));
    // While this line is open for write it cannot be read, so the query passes over it. Asking for
    // the base class brings the text in.
    ASSERT_EQ(acdbOpenObject(obj, second, AcDb::kForWrite), AcDb::eOk);
    EXPECT_EQ(db.entitiesOfClass(AcDbEntity::desc()), (std::vector<AcDbObjectId>{lineId, text, third}));
    obj->close();
}

TEST_F(DatabaseTest, NullUnknownAndForeignIdsAreRefusedWithoutCrash) {
    AcDbObject* obj = nullptr;
    EXPECT_FALSE(AcDbObjectId::kNull.isValid());
    EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead), AcDb::eNullObjectId);
    int junk = 0;
    const AcDbObjectId madeUp(reinterpret_cast<AcDbStub*>(&junk));
    EXPECT_FALSE(madeUp.isValid());
    EXPECT_EQ(madeUp.database(), nullptr);
    EXPECT_EQ(acdbOpenObject(obj, madeUp, AcDb::kForRead), AcDb::eUnknownHandle);
    AcDbObjectId orphan;
    {
        AcDbDatabase other;
        auto* c = new AcDbCircle({0, 0, 0}, {0, 0, 1}, 5);
        ASSERT_EQ(other.appendToModelSpace(c, orphan), AcDb::eOk);
        c->close();
        EXPECT_EQ(orphan.database(), &other);
    }
    EXPECT_FALSE(orphan.isValid());
    EXPECT_EQ(acdbOpenObject(obj, orphan, AcDb::kForRead), AcDb::eUnknownHandle);
    // None of the refused opens may leave a pointer behind, so the variable still holds the null
    // it started with.
    EXPECT_EQ(obj, nullptr);
}

// Entries of many databases made and destroyed in turns, enough to fill several blocks of
// entries: the ids of every destroyed database stay refused, those of living ones stay good, and
// an address inside a living entry is no id.
TEST_F(DatabaseTest, IdsOfDestroyedDatabasesAmongLivingOnesAreRefused) {
    const auto fill = [](AcDbDatabase& db, int count) {
        std::vector<AcDbObjectId> ids;
        for (int i = 0; i < count; ++i) {
            auto* c = new AcDbCircle({i * 1.0, 0, 0}, {0, 0, 1}, 1);
            AcDbObjectId id;
            EXPECT_EQ(db.appendToModelSpace(c, id), AcDb::eOk);
            c->close();
            ids.push_back(id);
        }
        return ids;
    };
    auto kept = std::make_unique<AcDbDatabase>();
    // Together with the three rounds below this makes 2000 ids that stay and 7500 that go.
    std::vector<AcDbObjectId> keptIds = fill(*kept, 500);
    std::vector<AcDbObjectId> gone;
    for (int round = 0; round < 3; ++round) {
        AcDbDatabase passing;
        const std::vector<AcDbObjectId> ids = fill(passing, 2500);
        gone.insert(gone.end(), ids.begin(), ids.end());
        // The kept database grows while the passing one still lives, so entries of both are made
        // in turns before the passing one is destroyed at the end of the round.
        const std::vector<AcDbObjectId> more = fill(*kept, 500);
        keptIds.insert(keptIds.end(), more.begin(), more.end());
    }
    AcDbObject* obj = nullptr;
    // An assertion stops at the first failure; an expectation could print thousands of them.
    for (const AcDbObjectId& id : gone) ASSERT_FALSE(id.isValid());
    EXPECT_EQ(acdbOpenObject(obj, gone.front(), AcDb::kForRead), AcDb::eUnknownHandle);
    for (const AcDbObjectId& id : keptIds) ASSERT_EQ(id.database(), kept.get());
    // Eight bytes past the start of a living entry is memory the database owns, so checking only
    // whether the address falls into its memory would accept it.
    const AcDbObjectId inside(reinterpret_cast<AcDbStub*>(reinterpret_cast<char*>(keptIds[7].stub()) + 8));
    EXPECT_FALSE(inside.isValid());
    kept.reset();
    for (const AcDbObjectId& id : keptIds) ASSERT_FALSE(id.isValid());
    EXPECT_TRUE(lineId.isValid());
}

TEST_F(DatabaseTest, ReadersShareAndAWriterIsAlone) {
    AcDbObject *r1 = nullptr, *r2 = nullptr, *w = nullptr;
    ASSERT_EQ(acdbOpenObject(r1, lineId, AcDb::kForRead), AcDb::eOk);
    ASSERT_EQ(acdbOpenObject(r2, lineId, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(acdbOpenObject(w, lineId, AcDb::kForWrite), AcDb::eWasOpenForRead);
    // Upgrading needs the object to have no other reader. It works below once the second reader
    // has closed.
    EXPECT_EQ(r1->upgradeOpen(), AcDb::eWasOpenForRead);
    r2->close();
    ASSERT_EQ(r1->upgradeOpen(), AcDb::eOk);
    EXPECT_TRUE(r1->isWriteEnabled());
    EXPECT_EQ(acdbOpenObject(r2, lineId, AcDb::kForRead), AcDb::eWasOpenForWrite);
    EXPECT_EQ(acdbOpenObject(w, lineId, AcDb::kForWrite), AcDb::eWasOpenForWrite);
    // A downgrade keeps the object open for reading, so one more close is still due.
    ASSERT_EQ(r1->downgradeOpen(), AcDb::eOk);
    EXPECT_FALSE(r1->isWriteEnabled());
    EXPECT_EQ(r1->close(), AcDb::eOk);
    EXPECT_EQ(r1->close(), AcDb::eWasNotOpen);  // a second close is reported, nothing breaks
    // A write open succeeds only if nothing else has the object open, which shows that the extra
    // close above did not upset the bookkeeping.
    ASSERT_EQ(acdbOpenObject(w, lineId, AcDb::kForWrite), AcDb::eOk);
    w->close();
}

// The count of object writes moves with every open for write, upgrade to it and undo that puts an
// object back, and with no open for read or refused open for write.
TEST_F(DatabaseTest, TheCountOfWritesMovesWithEachWayAnObjectCanChange) {
    // Runs a step and gives how far the count moved, so the checks do not depend on what happened
    // before it.
    const auto moved = [](auto step) {
        const std::uint64_t before = acdbObjectWrites();
        step();
        return acdbObjectWrites() - before;
    };
    AcDbObject* obj = nullptr;
    EXPECT_EQ(moved([&] {
                  ASSERT_EQ(acdbOpenObject(obj, lineId, AcDb::kForRead), AcDb::eOk);
                  AcDbObject* refused = nullptr;
                  EXPECT_EQ(acdbOpenObject(refused, lineId, AcDb::kForWrite), AcDb::eWasOpenForRead);
              }),
              0u);
    // The object is still open for read from the step above; the upgrade counts once, the same as
    // an open for write.
    EXPECT_EQ(moved([&] { ASSERT_EQ(obj->upgradeOpen(), AcDb::eOk); }), 1u);
    obj->close();
    db.beginCommandMark();
    // Opening for write is what counts; the erase and the close inside add nothing of their own.
    EXPECT_EQ(moved([&] { ASSERT_EQ(EraseObject(lineId), AcDb::eOk); }), 1u);
    db.endCommandMark();
    EXPECT_EQ(moved([&] { ASSERT_EQ(db.undoLastMark(), AcDb::eOk); }), 1u);
    EXPECT_TRUE(lineId.isValidUnerased());
}

// Every way an id's object stops or starts being valid and unerased moves the count too, so a
// reader that saw the count stay knows the ids it checked before are as they were.
TEST_F(DatabaseTest, TheCountOfWritesMovesWithEachWayAnIdStopsOrStartsBeingValid) {
    // The cases share this id: each setup stores the one its step then acts on, so the two must
    // run as a pair and in that order.
    AcDbObjectId id;
    // Held by pointer so that the last case can destroy it in the middle of the test. No later
    // case may use it.
    auto other = std::make_unique<AcDbDatabase>();
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> step;
        // The state expected after the step. Before it the id must be in the opposite state, or
        // the step would change nothing.
        bool validAfter;
    };
    // Puts the action under a mark of its own, so undoing the last mark reverts that action alone.
    const auto marked = [&](auto inMark) {
        db.beginCommandMark();
        inMark();
        db.endCommandMark();
    };
    const auto fresh = [&] { id = append(new AcDbLine({0, 0, 0}, {0, 9, 0})); };
    const auto unerase = [&] {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), AcDb::eOk);
        EXPECT_EQ(obj->erase(false), AcDb::eOk);
        obj->close();
    };
    // What stands outside the mark matters. In the undo of an erase the line is appended before
    // the mark, so the undo brings it back; with the append inside the mark the undo would remove
    // the line altogether.
    const Case cases[] = {
        {"erase", fresh, [&] { ASSERT_EQ(EraseObject(id), AcDb::eOk); }, false},
        {"unerase", [&] { fresh(); ASSERT_EQ(EraseObject(id), AcDb::eOk); }, unerase, true},
        {"undo of an append", [&] { marked(fresh); }, [&] { ASSERT_EQ(db.undoLastMark(), AcDb::eOk); }, false},
        {"undo of an erase", [&] { fresh(); marked([&] { ASSERT_EQ(EraseObject(id), AcDb::eOk); }); },
         [&] { ASSERT_EQ(db.undoLastMark(), AcDb::eOk); }, true},
        {"undo of an unerase", [&] { fresh(); ASSERT_EQ(EraseObject(id), AcDb::eOk); marked(unerase); },
         [&] { ASSERT_EQ(db.undoLastMark(), AcDb::eOk); }, false},
        {"its database destroyed",
         [&] {
             auto* line = new AcDbLine({0, 0, 0}, {5, 0, 0});
             ASSERT_EQ(other->appendToModelSpace(line, id), AcDb::eOk);
             line->close();
         },
         [&] { other.reset(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        ASSERT_EQ(id.isValidUnerased(), !c.validAfter);
        const std::uint64_t before = acdbObjectWrites();
        c.step();
        // The step only has to move the count; how far is left open, since the ways of changing an
        // id differ in how much they touch.
        EXPECT_GT(acdbObjectWrites(), before);
        EXPECT_EQ(id.isValidUnerased(), c.validAfter);
    }
}

TEST_F(DatabaseTest, ChangingAnObjectNotOpenForWriteThrowsAndLeavesItIntact) {
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), AcDb::eOk);
    // Setters throw when the object is not open for write, while erase reports the same mistake
    // through its status.
    EXPECT_THROW(line->setEndPoint({5, 5, 0}), AcDbOpenStateError);
    EXPECT_THROW(line->setLayer(L"0"), AcDbOpenStateError);
    EXPECT_EQ(line->erase(), AcDb::eNotOpenForWrite);
    EXPECT_TRUE(line->endPoint().isEqualTo({100, 0, 0}));
    line->close();
    // The pointer still leads to a living object, because the database owns it, but access ends
    // with the close.
    EXPECT_THROW(line->endPoint(), AcDbOpenStateError);  // closed: not even readable
    AcDbLine loose({0, 0, 0}, {1, 0, 0});                 // outside a database: free to change
    EXPECT_EQ(loose.setEndPoint({2, 0, 0}), AcDb::eOk);
    EXPECT_EQ(loose.close(), AcDb::eNotInDatabase);
}

TEST_F(DatabaseTest, WrongClassAnswers46AndLeavesNothingOpen) {
    AcDbArc* arc = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(arc, lineId, AcDb::kForWrite), AcDb::eNotThatKindOfClass);
    EXPECT_EQ(arc, nullptr);
    AcDbCurve* curve = nullptr;
    // This write open would fail if the refused one above had left the line open.
    ASSERT_EQ(acdbOpenAcDbObject(curve, lineId, AcDb::kForWrite), AcDb::eOk);
    curve->close();
    AcDbEntity* ent = nullptr;
    // A layer is an object of the database but not an entity, so the right kind of id still gives
    // the wrong class.
    EXPECT_EQ(acdbOpenAcDbEntity(ent, db.layerId(L"0"), AcDb::kForRead), AcDb::eNotThatKindOfClass);
    EXPECT_TRUE(AcDbLine::desc()->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_FALSE(AcDbText::desc()->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_EQ(acrxClassDictionary()->atDxfName(L"LWPOLYLINE"), AcDbPolyline::desc());
}

TEST_F(DatabaseTest, LayersAreCaseBlindAndSetLayerNeedsAnUsableLayer) {
    EXPECT_TRUE(db.hasLayer(L"0"));
    AcDbLayerInfo info;
    info.name = L"Walls";
    ASSERT_EQ(db.addLayer(info), AcDb::eOk);
    EXPECT_EQ(db.addLayer(info), AcDb::eDuplicateRecordName);
    info.name = L"a:b";
    EXPECT_EQ(db.addLayer(info), AcDb::eInvalidInput);
    info.name = L"Hidden";
    info.isHidden = true;
    ASSERT_EQ(db.addLayer(info), AcDb::eOk);
    AcDbLayerInfo got;
    ASSERT_TRUE(db.getLayer(L"WALLS", got));
    EXPECT_EQ(got.linetype, L"CONTINUOUS");
    EXPECT_EQ(got.color.colorIndex(), 7);

    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForWrite), AcDb::eOk);
    EXPECT_EQ(ent->setLayer(L"missing"), AcDb::eKeyNotFound);
    // Without the last argument a hidden layer is answered just like a missing one, and the entity
    // stays on its layer.
    EXPECT_EQ(ent->setLayer(L"Hidden", true, false), AcDb::eKeyNotFound);
    EXPECT_STREQ(ent->layer(), L"0");
    EXPECT_EQ(ent->setLayer(L"Hidden", true, true), AcDb::eOk);
    EXPECT_EQ(ent->setLayer(L"walls"), AcDb::eOk);
    // The name was given in lower case, but the entity answers with the spelling stored in the
    // layer table.
    EXPECT_STREQ(ent->layer(), L"Walls");
    EXPECT_EQ(ent->layerId(), db.layerId(L"Walls"));
    ent->close();
}

TEST_F(DatabaseTest, HandOverToKeepsIdHandleAndNamedRecords) {
    addRecord(lineId, L"CusWallOfGjModel", 42);
    const AcDbHandle handle = lineId.handle();
    AcDbLine* old = nullptr;
    ASSERT_EQ(acdbOpenObject(old, lineId, AcDb::kForWrite), AcDb::eOk);
    auto* replacement = new AcDbPolyline();
    replacement->addVertexAt(0, {0, 0});
    replacement->addVertexAt(1, {100, 0});
    // The common properties have to be copied by hand before the exchange; the hand-over is asked
    // below only about the dictionary and keeps the id and the handle.
    replacement->setPropertiesFrom(old);
    // This status is the normal answer of a successful hand-over: the id now leads to the
    // replacement, and the old object no longer belongs to the database.
    EXPECT_EQ(old->handOverTo(replacement, false, true), AcDb::eObjectToBeDeleted);
    EXPECT_FALSE(lineId.holds(old));
    EXPECT_TRUE(lineId.holds(replacement));
    EXPECT_EQ(old->close(), AcDb::eOk);  // harmless: the old object left the database
    // The replacement takes over the open state for write too, so it is the one to close before
    // the id can be opened again.
    EXPECT_TRUE(replacement->isWriteEnabled());
    EXPECT_EQ(replacement->objectId(), lineId);
    EXPECT_EQ(replacement->getHandle(), handle);
    replacement->close();
    EXPECT_EQ(recordValue(lineId, L"CusWallOfGjModel"), 42);
    AcDbPolyline* pl = nullptr;
    // Opening the same id as a polyline works only because the class behind it has changed from a
    // line.
    EXPECT_EQ(acdbOpenObject(pl, lineId, AcDb::kForRead), AcDb::eOk);
    pl->close();
}

TEST_F(DatabaseTest, HandOverToWithoutTheDictionaryDropsTheRecords) {
    addRecord(lineId, L"rec", 1);
    AcDbLine* old = nullptr;
    ASSERT_EQ(acdbOpenObject(old, lineId, AcDb::kForWrite), AcDb::eOk);
    auto* replacement = new AcDbLine({0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(old->handOverTo(replacement, true, false), AcDb::eObjectToBeDeleted);
    replacement->close();
    // -1 and not -2: the object opens, but its record went with the dictionary.
    EXPECT_EQ(recordValue(lineId, L"rec"), -1);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, lineId, AcDb::kForRead), AcDb::eOk);
    // A local object may be passed only because this call is refused, the target being open just
    // for read. After a success the database would hold an object that dies with this function.
    AcDbLine refused;
    EXPECT_EQ(obj->handOverTo(&refused, true, true), AcDb::eNotOpenForWrite);
    obj->close();
}

TEST_F(DatabaseTest, CloneCopiesFieldsButOnlyDeepCloneCopiesNamedRecords) {
    addRecord(lineId, L"rec", 7);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), AcDb::eOk);
    // A clone stands outside the database and belongs to the caller, so a unique_ptr holds it.
    std::unique_ptr<AcDbLine> plain(AcDbLine::cast(line->clone()));
    line->close();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->endPoint().isEqualTo({100, 0, 0}));
    EXPECT_TRUE(plain->extensionDictionary().isNull());
    EXPECT_FALSE(plain->isDatabaseResident());

    AcDbObjectId copyId;
    ASSERT_EQ(db.deepCloneObject(lineId, copyId), AcDb::eOk);
    EXPECT_NE(copyId, lineId);
    EXPECT_EQ(recordValue(copyId, L"rec"), 7);
    addRecord(copyId, L"rec", 8);  // the copy's records are its own
    // If both lines shared one dictionary, writing 8 through the copy would have changed this
    // record too.
    EXPECT_EQ(recordValue(lineId, L"rec"), 7);
    // The line and its deep clone; the plain clone was never appended.
    EXPECT_EQ(db.modelSpace().size(), 2u);
}

}  // namespace
