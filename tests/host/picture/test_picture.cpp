/*
 * Checks the PNG and SVG output of a small drawing, and the colours given for colour indexes. The
 * fixture builds the drawing in memory and makes a scratch folder, into which the tests write
 * their pictures. The PNG is read back with cairo and its pixels are counted by colour, while the
 * SVG is searched as text. The palette test needs neither the drawing nor the folder.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/AcDbCircle.h"
#include "host/AcDbDatabase.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "picture/Picture.h"

namespace {

// A filled triangle in colour 1.
class FilledTriangle : public AcDbEntity {
protected:
    bool subWorldDraw(AcGiWorldDraw* mode) const override {
        // Colour and fill type apply to geometry drawn after them, so both must be set before the
        // polygon.
        mode->subEntityTraits().setColor(1);
        mode->subEntityTraits().setFillType(kAcGiFillAlways);
        const AcGePoint3d pts[] = {{0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}};
        return mode->geometry().polygon(3, pts);
    }
};

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("cvpicture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Append(new FilledTriangle);
        auto* wall = new AcDbPolyline;  // an outline with an arc end
        wall->addVertexAt(0, AcGePoint2d(0, 3000));
        // The bulge shapes the segment to the next vertex: a half circle on a chord of 240, so
        // radius 120, reaching out to x = 6120.
        wall->addVertexAt(1, AcGePoint2d(6000, 3000), 1.0);
        wall->addVertexAt(2, AcGePoint2d(6000, 3240));
        wall->addVertexAt(3, AcGePoint2d(0, 3240));
        wall->setClosed(true);
        Append(wall);
        Append(new AcDbCircle(AcGePoint3d(5000, 1000, 0), AcGeVector3d(0, 0, 1), 500));
        Append(new AcDbText(AcGePoint3d(500, 500, 0), L"QD_墙 240", 300));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Append(AcDbEntity* e) {
        AcDbObjectId id;
        ASSERT_EQ(db.appendToModelSpace(e, id), AcDb::eOk);
        e->close();
    }
    AcDbDatabase db;
    std::filesystem::path dir;
};

TEST_F(Pictures, PngHasTheSizeAndShowsTheDrawing) {
    const std::string path = (dir / "plan.png").string();
    cvpicture::PictureOptions options;
    options.width = 640;
    options.height = 480;
    std::wstring error;
    ASSERT_TRUE(cvpicture::WritePng(db, path, options, &error));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 640);
    EXPECT_EQ(cairo_image_surface_get_height(png), 480);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    int white = 0, red = 0, other = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Rows are stepped by the stride, which may exceed 640 * 4 bytes. The mask drops the
            // top byte and leaves red, green and blue as 0xRRGGBB.
            const auto px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
            if (px == 0xFFFFFF) ++white;
            else if (px == 0xFF0000) ++red;
            else ++other;
        }
    cairo_surface_destroy(png);
    // Only pure red counts, at least 15360 pixels; a pixel blended with its neighbour falls under
    // other.
    EXPECT_GT(red, 640 * 480 / 20);  // the filled triangle covers a good share
    EXPECT_GT(other, 500);           // outlines, circle, text and scale bar
    EXPECT_GT(white, 640 * 480 / 3);
}

TEST_F(Pictures, SvgCarriesTheDrawingAndBadTargetsAreRefused) {
    const std::string path = (dir / "plan.svg").string();
    ASSERT_TRUE(cvpicture::WriteSvg(db, path));
    std::ifstream in(path);
    const std::string svg((std::istreambuf_iterator<char>(in)), {});
    // No options are passed, so 1600 is the default width.
    EXPECT_NE(svg.find("width=\"1600\""), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);

    std::wstring error;
    EXPECT_FALSE(cvpicture::WritePng(db, (dir / "missing" / "x.png").string(), {}, &error));
    EXPECT_NE(error.find(L"cannot write the picture"), std::wstring::npos);
    cvpicture::PictureOptions bad;
    // The path was written to before, so the zero width alone must cause the refusal.
    bad.width = 0;
    EXPECT_FALSE(cvpicture::WritePng(db, path, bad, &error));
}

TEST(PicturePalette, FirstNineIndexColours) {
    // Indexes 7 and 256 both give black, which shows on the white background.
    const struct { int index; double r, g, b; } cases[] = {
        {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 0, 1, 0}, {4, 0, 1, 1}, {5, 0, 0, 1},
        {6, 1, 0, 1}, {7, 0, 0, 0}, {256, 0, 0, 0}, {8, 128 / 255.0, 128 / 255.0, 128 / 255.0},
        {9, 192 / 255.0, 192 / 255.0, 192 / 255.0}, {10, 1, 0, 0}, {250, 0.2, 0.2, 0.2},
    };
    for (const auto& c : cases) {
        const cvpicture::Rgb got = cvpicture::IndexColor(c.index);
        EXPECT_NEAR(got.r, c.r, 1e-9) << c.index;
        EXPECT_NEAR(got.g, c.g, 1e-9) << c.index;
        EXPECT_NEAR(got.b, c.b, 1e-9) << c.index;
    }
}

}  // namespace
