/*
 * Checks how a picked curve is broken into lines and arcs on a temporary layer. Polylines give a
 * piece per segment, circles two halves, lines and arcs a copy, and ellipses a number of pieces
 * read from the settings file. The last argument decides whether the picked curve is erased, and
 * new pieces are appended to the caller's array. The fixture points the configuration folder at
 * the test's own directory, so a setting written by one test does not reach another.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/CIniFile.h"
#include "base/QdConfig.h"
#include "dbaccess/QdFun.h"
#include "entities/CQdAcLineKinds.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "records/WallComnCurve.h"
#include "support/Fixture.h"
#include "Walls.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

constexpr double kPi = 3.141592653589793;

// The settings file lives in the test's own folder.
class Curves : public cvt::ProjectDrawingTest {
protected:
    void SetUp() override {
        cvt::ProjectDrawingTest::SetUp();
        // The final 1 replaces a value already in the environment. The base set-up runs first
        // because m_dir belongs to the base fixture.
        setenv("CORVANE_CONFIG_DIR", m_dir.string().c_str(), 1);
        // Makes a known layer current, so the tests can tell that breaking a curve puts the
        // current layer back.
        ASSERT_EQ(db()->setClayer(L"0"), AcDb::eOk);
    }
    void TearDown() override {
        // The variable belongs to the whole process and would otherwise still point at this folder
        // in later tests.
        unsetenv("CORVANE_CONFIG_DIR");
        cvt::ProjectDrawingTest::TearDown();
    }
    void SetEllipsePieces(int n) {
        QdFile::CIniFile settings(QdConfig::GetConfigFile());
        settings.SetValueI(QdConfig::KN_Liang, QdConfig::VN_nDivisionNumForEllipseForLiang, n);
        ASSERT_TRUE(settings.WriteFile());
    }
    // Every piece is a line or an arc on the temporary layer.
    void ExpectOnTempLayer(const AcDbObjectIdArray& pieces) {
        for (const AcDbObjectId& id : pieces) {
            AcDbEntity* ent = nullptr;
            // A failed ASSERT leaves only this helper, not the calling test, which carries on with
            // its next statement.
            ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), AcDb::eOk);
            EXPECT_EQ(CString(ent->layer()), CString(L"tempLayerName"));
            EXPECT_TRUE(AcDbLine::cast(ent) || AcDbArc::cast(ent));
            ent->close();
        }
    }
    AcDbObjectId Ellipse() {
        return cvt::AppendEntity(db(), new AcDbEllipse(P(0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(2000, 0, 0), 0.5));
    }
};

TEST_F(Curves, ClosedPolylineGivesOnePiecePerSegmentInOrder) {
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
    pl->addVertexAt(1, AcGePoint2d(2000, 0), 1.0);  // a half circle about (2000, 1000)
    pl->addVertexAt(2, AcGePoint2d(2000, 2000), 0.0);
    // Closing adds the straight third segment from (2000, 2000) back to (0, 0).
    pl->setClosed(true);
    const AcDbObjectId picked = cvt::AppendEntity(db(), pl);
    AcDbObjectIdArray pieces;
    ASSERT_EQ(WallComn::BreakCurveToLineArc(picked, pieces, 0), 1);
    ASSERT_EQ(pieces.length(), 3);
    ExpectOnTempLayer(pieces);
    AcDbArc* arc = nullptr;
    ASSERT_EQ(acdbOpenObject(arc, pieces[1], AcDb::kForRead), AcDb::eOk);
    // A bulge is the tangent of a quarter of the sweep, so 1.0 means 180 degrees. The chord from
    // (2000, 0) to (2000, 2000) is then the diameter, which gives radius 1000 and a centre at its
    // middle.
    EXPECT_TRUE(arc->center().isEqualTo(P(2000, 1000)));
    EXPECT_NEAR(arc->radius(), 1000.0, 1e-9);
    EXPECT_NEAR(arc->sweep(), kPi, 1e-9);
    arc->close();
    EXPECT_TRUE(QdFun::ent::IsObjectValid(picked)) << "the picked curve stays";
    EXPECT_EQ(db()->clayer(), L"0") << "the layer current before comes back";
}

TEST_F(Curves, CircleGivesTwoHalves) {
    const AcDbObjectId circle = cvt::AppendEntity(db(), new AcDbCircle(P(100, 100), AcGeVector3d(0, 0, 1), 500.0));
    AcDbObjectIdArray pieces;
    ASSERT_EQ(WallComn::BreakCurveToLineArc(circle, pieces, 0), 1);
    ASSERT_EQ(pieces.length(), 2);
    ExpectOnTempLayer(pieces);
    // The halves come in order, the first from angle 0 to pi and the second from pi on round to 0.
    const double starts[] = {0.0, kPi};
    for (int i = 0; i < 2; ++i) {
        AcDbArc* arc = nullptr;
        ASSERT_EQ(acdbOpenObject(arc, pieces[i], AcDb::kForRead), AcDb::eOk);
        EXPECT_NEAR(arc->startAngle(), starts[i], 1e-9);
        EXPECT_NEAR(arc->sweep(), kPi, 1e-9);
        EXPECT_NEAR(arc->radius(), 500.0, 1e-9);
        arc->close();
    }
}

TEST_F(Curves, LineIsCopiedAndThePickedOneErasedOnlyWhenAsked) {
    auto* line = new AcDbLine(P(0, 0), P(1000, 0));
    ASSERT_EQ(line->setLayer(L"0"), AcDb::eOk);
    const AcDbObjectId picked = cvt::AppendEntity(db(), line);
    AcDbObjectIdArray pieces;
    ASSERT_EQ(WallComn::BreakCurveToLineArc(picked, pieces, 0), 1);
    ASSERT_EQ(pieces.length(), 1);
    ExpectOnTempLayer(pieces);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, picked, AcDb::kForRead), AcDb::eOk);
    EXPECT_EQ(CString(ent->layer()), CString(L"0"));
    ent->close();
    const AcDbObjectId arc = cvt::AppendEntity(db(), new AcDbArc(P(0, 0), 100.0, 0.0, 1.0));
    // The array still holds the line's copy, so a length of 2 shows that results are appended. The
    // 1 asks for the source to be erased, unlike the 0 used for the line.
    ASSERT_EQ(WallComn::BreakCurveToLineArc(arc, pieces, 1), 1);
    EXPECT_EQ(pieces.length(), 2);
    EXPECT_FALSE(QdFun::ent::IsObjectValid(arc));
}

TEST_F(Curves, EllipsePiecesFollowTheSettingWithTenByDefault) {
    const struct {
        int setting;  // 0: no setting at all
        bool write;
        int pieces;
    } cases[] = {{0, false, 10}, {4, true, 4}, {0, true, 10}, {-3, true, 10}};
    // The order of the cases matters: the settings file outlives each round, so the case with no
    // setting has to run before the first write. Zero and negative settings fall back to 10.
    for (const auto& c : cases) {
        if (c.write) SetEllipsePieces(c.setting);
        const AcDbObjectId picked = Ellipse();
        AcDbObjectIdArray pieces;
        // For an ellipse the return value is the number of pieces, where the other curves answer
        // 1.
        EXPECT_EQ(WallComn::BreakCurveToLineArc(picked, pieces, 1), c.pieces) << c.setting;
        EXPECT_EQ(pieces.length(), c.pieces);
        ExpectOnTempLayer(pieces);
        EXPECT_FALSE(QdFun::ent::IsObjectValid(picked));
    }
}

TEST_F(Curves, OtherEntitiesGiveNothing) {
    // One entity of a class that cannot be broken and one null id: both give 0 and an empty array,
    // even with erasing asked for.
    for (const AcDbObjectId& id : {cvt::AppendEntity(db(), new CQdAcBwc()), AcDbObjectId()}) {
        AcDbObjectIdArray pieces;
        EXPECT_EQ(WallComn::BreakCurveToLineArc(id, pieces, 1), 0);
        EXPECT_TRUE(pieces.isEmpty());
    }
    EXPECT_EQ(db()->clayer(), L"0");
}

}  // namespace
