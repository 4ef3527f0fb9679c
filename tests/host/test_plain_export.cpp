// The plain export as another program reads it: ezdxf (the system's own Python) finds no audit
// problem and sees standard entities only, a product entity as what it draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <numbers>

#include "cvh/HostServices.h"
#include "cvh/PlainExport.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbEllipse.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"
#include "mfc/Utf8.h"

namespace {

// A product entity: a wall outline with an arc end, its filled hatch, a name text and a round
// opening, drawn with worldDraw only.
class DrawnWall : public AcDbEntity {
protected:
    // Each geometry call should come out as one standard entity, and its numbers reappear in the
    // listing at the end of the test. The traits are state: a colour or fill set here holds for
    // the calls after it until it is changed.
    bool subWorldDraw(AcGiWorldDraw* mode) const override {
        AcGiWorldGeometry& g = mode->geometry();
        // The bulge of 1 at the second vertex makes the side from (4000,0) to (4000,240) a half
        // circle, and the final true closes the outline.
        g.pline({{0, 0, 0}, {4000, 0, 0}, {4000, 240, 0}, {0, 240, 0}}, {0, 1, 0, 0}, true);
        mode->subEntityTraits().setColor(3);
        mode->subEntityTraits().setFillType(kAcGiFillAlways);
        const AcGePoint3d hatch[] = {{100, 20, 0}, {900, 20, 0}, {900, 220, 0}};
        g.polygon(3, hatch);
        mode->subEntityTraits().setFillType(kAcGiFillNever);
        // Colour 1 is also what the test gives the layer 墙体. The text, circle and arc after it are
        // listed with 256, the DXF value for "by layer".
        mode->subEntityTraits().setColor(1);
        g.text({2000, 300, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 250, 1, 0, L"砼墙200");
        g.circle({3000, 120, 0}, 50, AcGeVector3d::kZAxis);
        // The arc starts along the X axis and sweeps pi/2, which the listing shows as 0 to 90
        // degrees.
        g.circularArc({500, 500, 0}, 100, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, std::numbers::pi / 2);
        return true;
    }
};

// Returns all that the command prints, or an empty string if it cannot be started, which then
// fails the comparison with the expected listing.
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

// The database takes over the entity, so it is closed and not deleted. The layer is set after the
// append, when the entity is in the database that has the layer.
void Append(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer) {
    AcDbObjectId id;
    ASSERT_EQ(db.appendToModelSpace(entity, id), AcDb::eOk);
    ASSERT_EQ(entity->setLayer(layer), AcDb::eOk);
    entity->close();
}

TEST(PlainExport, AnotherReaderSeesStandardEntitiesOnTheirLayersWithoutAuditProblems) {
    // Tries the import in the same interpreter that reads the file later, so a machine without
    // ezdxf skips the test and does not fail it.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
    cvh::ReplaceWorkingDatabase(std::make_unique<AcDbDatabase>());
    AcDbDatabase& db = *acdbHostApplicationServices()->workingDatabase();
    AcDbLayerInfo walls{L"墙体"};
    walls.color = AcCmColor::fromIndex(1);
    ASSERT_EQ(db.addLayer(walls), AcDb::eOk);
    Append(db, new DrawnWall, L"墙体");
    Append(db, new AcDbLine({0, -500, 0}, {4000, -500, 0}), L"0");
    Append(db, new AcDbEllipse({0, 1000, 0}, AcGeVector3d::kZAxis, {200, 0, 0}, 0.5), L"0");
    auto* erased = new AcDbLine({0, 0, 0}, {1, 1, 0});
    AcDbObjectId erasedId;
    ASSERT_EQ(db.appendToModelSpace(erased, erasedId), AcDb::eOk);
    // Erased while still open from the append. The expected listing has no row for it, so the
    // export has to leave it out.
    erased->erase();
    erased->close();

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cv_plain_" + std::to_string(::getpid()) + ".dxf");
    std::wstring error;
    ASSERT_TRUE(cvh::WritePlainDxf(db, path.string(), error)) << cvToUtf8(error);
    // The reader's error output is merged in, so a Python failure appears in the text of the
    // failed comparison.
    const std::string seen = Output("/usr/bin/python3 " CV_READ_PLAIN_DXF " '" + path.string() + "' 2>&1");
    std::filesystem::remove(path);
    cvh::CloseDrawing();

    // The whole text is compared, so an extra entity, a missing one or a changed order fails too.
    // A polyline vertex is listed as x, y and bulge, as in 4000 0 1.
    EXPECT_EQ(seen,
              "audit 0 0\n"
              "LWPOLYLINE 墙体 256 closed=1 0 0 0;4000 0 1;4000 240 0;0 240 0\n"
              "LWPOLYLINE 墙体 3 closed=1 100 20 0;900 20 0;900 220 0\n"
              "TEXT 墙体 256 砼墙200 2000 300 250\n"
              "CIRCLE 墙体 256 3000 120 50\n"
              "ARC 墙体 256 500 500 100 0 90\n"
              "LINE 0 256 0 -500 4000 -500\n"
              "ELLIPSE 0 256\n");
}

}  // namespace
