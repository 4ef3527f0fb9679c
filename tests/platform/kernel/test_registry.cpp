// The operation registry and the generic delete command.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbLine.h"
#include "kernel/CRegistOpSingle.h"
#include "TestOps.h"

namespace {

// Checks the register that maps kind numbers to operations, and the delete command that hands
// entities to the operations owning them. Make builds a ClassOp for one entity class and enters it
// in both registers, while Line and Circle fill a database private to the test. The registers hold
// plain pointers and outlast a test, so TearDown takes out what Make entered before the ops are
// destroyed.
class RegistryTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& [kind, op] : registered) {
            CRegisterForCmd::UnRegistForDeleteCmd(op);
            CRegistOpSingle::UnRegistMe(kind, op);
        }
    }
    ClassOp* Make(int kind, AcRxClass* cls, bool forDelete = true) {
        ops.push_back(std::make_unique<ClassOp>(cls));
        ClassOp* op = ops.back().get();
        CRegistOpSingle::RegistMe(kind, op);
        if (forDelete) CRegisterForCmd::RegistForDeletCmd(op);
        registered.emplace_back(kind, op);
        return op;
    }
    AcDbObjectId Append(AcDbEntity* ent) {
        AcDbObjectId id;
        EXPECT_EQ(db.appendToModelSpace(ent, id), AcDb::eOk);
        ent->close();
        return id;
    }
    AcDbObjectId Line() { return Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0))); }
    AcDbObjectId Circle() { return Append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 10)); }

    AcDbDatabase db;
    // Each op is held by its own pointer, so its address, which the registers keep, stays the same
    // when the vector grows.
    std::vector<std::unique_ptr<ClassOp>> ops;
    std::vector<std::pair<int, CGjOp*>> registered;
};

constexpr int kKindA = 9001, kKindB = 9002;

TEST_F(RegistryTest, RegistrationIsIdempotentNullTolerantAndStacked) {
    CGjOp* found = nullptr;
    EXPECT_EQ(CRegistOpSingle::GetMe(kKindA, found), 0);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(CRegistOpSingle::RegistMe(kKindA, nullptr), 0);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKindA, nullptr), 0);
    EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(nullptr), 0);
    EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(nullptr), 0);

    ClassOp* first = Make(kKindA, AcDbLine::desc());
    EXPECT_EQ(CRegistOpSingle::RegistMe(kKindA, first), 1);  // again: nothing changes
    const auto all = CRegistOpSingle::AllOps();
    EXPECT_EQ(std::count(all.begin(), all.end(), first), 1);

    ClassOp* second = Make(kKindA, AcDbLine::desc());
    ASSERT_EQ(CRegistOpSingle::GetMe(kKindA, found), 1);
    // Ops of one kind stack up: GetMe answers with the latest, and taking that one out brings back
    // the one before. GetOpType still finds the kind of an op that is covered by a later one.
    EXPECT_EQ(found, second);  // the latest answers
    int kind = 0;
    ASSERT_EQ(CRegistOpSingle::GetOpType(first, kind), 1);
    EXPECT_EQ(kind, kKindA);

    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKindA, second), 1);
    EXPECT_EQ(CRegistOpSingle::UnRegistMe(kKindA, second), 0);
    CRegistOpSingle::GetMe(kKindA, found);
    EXPECT_EQ(found, first);  // the one before answers again
    EXPECT_EQ(CRegistOpSingle::GetOpType(second, kind), 0);

    std::vector<CGjOp*> many;
    // One kind without an op makes the whole answer 0, yet the list is filled position by
    // position, with null for the missing kind.
    EXPECT_EQ(CRegistOpSingle::GetMe({kKindB, kKindA}, many), 0);
    EXPECT_EQ(many, (std::vector<CGjOp*>{nullptr, first}));
}

TEST_F(RegistryTest, DeleteCommandGoesToTheFirstOwnerByRegistrationOrder) {
    ClassOp* lines = Make(kKindA, AcDbLine::desc());
    ClassOp* alsoLines = Make(kKindB, AcDbLine::desc());
    const AcDbObjectId l1 = Line(), l2 = Line(), c = Circle();

    // Both ops own lines, but the one registered first gets them all in a single call. The
    // repeated l1 is dropped and the order of the input kept, so it receives l1, l2.
    EXPECT_EQ(CRegisterForCmd::DeleteObjs({l1, c, l2, l1}), 1);
    ASSERT_EQ(lines->erased.size(), 1u);
    EXPECT_EQ(lines->erased[0], (AcDbObjectIdArray{l1, l2}));  // one call, no repeats
    EXPECT_TRUE(alsoLines->erased.empty());
    EXPECT_TRUE(l1.isErased() && l2.isErased());
    EXPECT_TRUE(c.isErased());  // owned by nobody: erased plainly

    // Only objects known to the delete command are asked.
    CRegisterForCmd::UnRegistForDeleteCmd(lines);
    // The first op is still in the kind register and has only left the delete command, so the line
    // now goes to the second.
    const AcDbObjectId l3 = Line();
    CRegisterForCmd::DeleteObjs({l3});
    EXPECT_EQ(alsoLines->erased.size(), 1u);
}

TEST_F(RegistryTest, CascadedObjectsAreNotErasedTwice) {
    ClassOp* lines = Make(kKindA, AcDbLine::desc());
    ClassOp* circles = Make(kKindB, AcDbCircle::desc());
    const AcDbObjectId l = Line(), c = Circle();
    lines->cascade = c;  // the line takes the circle along

    // Erasing the line takes the circle along before the circle's own op has its turn. That op
    // must then not be called for an entity already gone, so its list stays empty.
    EXPECT_EQ(CRegisterForCmd::DeleteObjs({l, c}), 1);
    EXPECT_TRUE(c.isErased());
    EXPECT_TRUE(circles->erased.empty());
}

TEST_F(RegistryTest, EraseOfNothingAnswersZero) {
    ClassOp* lines = Make(kKindA, AcDbLine::desc());
    // An empty list is answered before the class's own erase step, so no call is recorded.
    EXPECT_EQ(lines->Erase({}), 0);
    EXPECT_TRUE(lines->erased.empty());
}

}  // namespace
