// Erasing walls through their operation object: what goes with a wall goes only with it.

#include <gtest/gtest.h>

#include "LogicTest.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "kernel/CGjOp.h"
#include "kernel/NQPubFun.h"

namespace {

using logictest::LogicTest;

TEST_F(LogicTest, ErasedWallTakesTheInfillWallInsideIt) {
    const auto walls = Build({{302, 240, 120, {0, 0, 0}, {3000, 0, 0}}, {302, 240, 120, {0, 2000, 0}, {3000, 2000, 0}}});
    const AcDbObjectId inside = Append(new CQdAcTcq(AcGePoint3d(500, 0, 0), AcGePoint3d(1500, 0, 0), 0.0, 120.0));
    const AcDbObjectId elsewhere =
        Append(new CQdAcTcq(AcGePoint3d(500, 2000, 0), AcGePoint3d(1500, 2000, 0), 0.0, 120.0));
    CGjOp* op = NQPubFun::GetGJOpSuitable(walls[0]);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Erase(AcDbObjectIdArray()), 0);

    EXPECT_EQ(op->Erase(AcDbObjectIdArray{walls[0]}), 1);
    EXPECT_FALSE(Exists(walls[0]));
    EXPECT_FALSE(Exists(inside));
    EXPECT_TRUE(Exists(walls[1]));
    EXPECT_TRUE(Exists(elsewhere));

    // A wall whose own erase cannot be done (already gone) takes nothing along.
    QdFun::ent::Erase(walls[1]);
    EXPECT_EQ(op->Erase(AcDbObjectIdArray{walls[1]}), 0);
    EXPECT_TRUE(Exists(elsewhere));
}

}  // namespace
