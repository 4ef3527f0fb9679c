// A saved drawing as another reader sees it: ezdxf (run with the system's own Python) reads it,
// its audit finds nothing to mend, and the geometry is what was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <numbers>

#include "host/DxfFile.h"
#include "mfc/Utf8.h"
#include "test_dxf_support.h"

namespace {

// Saves the sample drawing to a temporary file, has a Python script print what ezdxf finds in it,
// and compares that output with an expected listing. The run function collects the script's
// output, while num and degrees put the expected values into the same form. The test is skipped
// where ezdxf cannot be imported.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buf[4096];
    // Reads until fread returns 0. The command's exit status is not passed on, so callers can
    // judge only by the text.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

// Six decimals joined by single spaces: {500, 600} gives "500.000000 600.000000". The format must
// match the script's, because the comparison is textual.
std::string num(std::initializer_list<double> values) {
    std::string out;
    char buf[64];
    for (double v : values) {
        std::snprintf(buf, sizeof buf, "%.6f", v);
        if (!out.empty()) out.push_back(' ');
        out.append(buf);
    }
    return out;
}

// The sample arc's angles are in radians, but DXF stores degrees: 0.25 becomes about 14.323945.
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

TEST(DxfOutsideReader, ReadsTheDrawingWithoutAuditProblemsAndWithItsGeometry) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0) GTEST_SKIP() << "python3-ezdxf is not installed";
    const SampleDrawing s = MakeSampleDrawing();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cv_dxf_outside_" + std::to_string(::getpid()) + ".dxf");
    std::wstring error;
    ASSERT_TRUE(cvhost::SaveDxf(*s.db, path.string(), error)) << cvToUtf8(error);
    // Error output is merged in, so a script that fails shows its message in the comparison. The
    // script macro must be a string literal to join with its neighbours.
    const std::string seen = run("/usr/bin/python3 " CV_DXF_CHECK_SCRIPT " '" + path.string() + "' 2>&1");
    std::filesystem::remove(path);

    // Entities appear in model space order. Each polyline vertex is x, y and bulge, so 0.5 belongs
    // to the second vertex.
    const std::string expected = "audit 0 0\n"
                                 "LAYER 0 7 1 CONTINUOUS\n"
                                 "LAYER 墙体 1 0 CONTINUOUS\n"
                                 "LAYER 轴线 7 1 DASHED\n"
                                 "LAYER 隐藏 4 1 CONTINUOUS\n"
                                 "CIRCLE 轴线 " + num({500, 600, 0, 250}) + "\n"
                                 "LINE 墙体 " + num({0, 0, 0, 4000, 0, 0}) + "\n"
                                 "ARC 0 " + num({1000, 1000, 0, 300, degrees(0.25), degrees(2.5)}) + "\n"
                                 "LWPOLYLINE 墙体 1 " + num({0, 0, 0}) + " " + num({3000, 0, 0.5}) + " " +
                                 num({3000, 2000, 0}) + "\n"
                                 "TEXT\n"
                                 "CVTESTPIN\n";
    EXPECT_EQ(seen, expected);
}

}  // namespace
