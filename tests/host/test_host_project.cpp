// The corvane program's project and picture options and commands, run end to end.
#include <gtest/gtest.h>

#include <cstdint>

#include "ProgramRun.h"
#include "cvh/HostOptions.h"

namespace {

// The program runs against project files and picture files, and the tests check both what it
// prints and what it leaves on disk. The first test has it create the sample project in the data
// folder, then opens that file in a second process, where the current component and floor can come
// from nowhere but the file. Files that are not projects have to be refused unchanged. Pictures
// are read back as text for SVG and by their header bytes for PNG.
TEST_F(Program, SampleProjectIsCreatedAndItsCurrentComponentAndFloorAreSetByNameOrId) {
    // Both commands take a name or an id: 砼墙120 finds id 2, and 3 finds the floor 基础层. The entries
    // that match nothing come after a valid choice in each case and must not change it.
    const std::string script = Write("project.scr",
                                     "COMPONENT\n砼墙120\n"
                                     "COMPONENT\nnosuch\n"
                                     "COMPONENT\n999\n"
                                     "FLOOR\n首层\n"
                                     "FLOOR\n3\n"
                                     "FLOOR\n99\n");
    // A name that is not found is answered in the log and does not count as a script error, so the
    // exit code is the normal one.
    ASSERT_EQ(Run("--no-module --script " + script), cvh::kExitDone) << output;
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "sample-project.db")) << output;
    for (const char* said : {"Current component: 砼墙120 (id 2, type 302).", "No component \"nosuch\" in the project.",
                             "No component \"999\" in the project.", "Current floor: 首层 (id 1, base 0).",
                             "Current floor: 基础层 (id 3, base -1500).", "No floor \"99\" in the project."})
        EXPECT_TRUE(Says(said)) << said << "\n" << output;

    // The choices are kept in the project file: a second run opens it by name and lists them.
    const std::string project = (DataDir() / "sample-project.db").string();
    ASSERT_EQ(Run("--no-module --project " + project + " --script " + Write("list.scr", "PROJECT\n")), cvh::kExitDone)
        << output;
    // The star marks the current row. Floor 3 keeps it although FLOOR 99 came last, and 砼墙200 in
    // the third check has none.
    EXPECT_TRUE(Says(" * 3  基础层  -1500  1500")) << output;
    EXPECT_TRUE(Says(" * 2  302  砼墙120  2")) << output;
    EXPECT_TRUE(Says("   1  302  砼墙200  2")) << output;
}

TEST_F(Program, ForeignProjectFilesAreRefusedAndLeftAsTheyWere) {
    const std::string good = Write("good.scr", "CIRCLE\n0,0\n1\n");
    // The empty file matters because SQLite opens a file of zero length as a new, empty database.
    // The other text starts like an SQLite header but has no database behind it.
    for (const std::string& text : {std::string(), std::string("SQLite format 3 but not really\n")}) {
        const std::string project = Write("foreign.db", text);
        EXPECT_EQ(Run("--no-module --project " + project + " --script " + good), cvh::kExitProjectRefused) << output;
        EXPECT_TRUE(Says("Project refused: ")) << output;
        EXPECT_FALSE(Says("Command: CIRCLE")) << "nothing runs in a refused project\n" << output;
        // Comparing the whole content shows that the refusal came before anything was written to
        // the file.
        EXPECT_EQ(Read(project), text);
    }
}

// Width and height from a PNG file's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    // PNG stores numbers with the highest byte first: 00 00 06 40 gives 6 * 256 + 64 = 1600.
    auto be32 = [&](size_t at) {
        std::uint32_t v = 0;
        // The cast keeps a byte of 0x80 or more from being widened as a negative number, which
        // would set all the higher bits. Reading past the end throws, because of at().
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png.at(at + i));
        return v;
    };
    // The signature takes 8 bytes, then come 4 for the chunk length and 4 for its type, so the
    // width starts at 16 and the height at 20.
    return {be32(16), be32(20)};
}

TEST_F(Program, PicturesAreWrittenByTheOptionAtTheEndAndByTheCommandAtAnyTime) {
    // The first picture path contains a space and is followed by a size, so the command has to
    // tell 400 300 apart from the file name. The .bmp path is refused, and the script goes on to
    // U, which removes the second circle.
    const std::string script = Write("pictures.scr",
                                     "CIRCLE\n0,0\n500\n"
                                     "PICTURE\n" + (Dir() / "one circle.svg").string() + " 400 300\n"
                                     "CIRCLE\n2000,0\n500\n"
                                     "PICTURE\n" + (Dir() / "plan.bmp").string() + "\n"
                                     "U\n");
    const std::string png = (Dir() / "end.png").string();
    ASSERT_EQ(Run("--no-module --picture " + png + " --script " + script), cvh::kExitDone) << output;

    const std::string svg = Read(Dir() / "one circle.svg");
    EXPECT_NE(svg.find("width=\"400\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("height=\"300\""), std::string::npos) << svg.substr(0, 300);
    EXPECT_TRUE(Says("Cannot write the picture: a picture file ends in .png or .svg")) << output;
    EXPECT_TRUE(Says("CIRCLE undone.")) << "U passes over PICTURE to the last drawing command\n" << output;

    const std::string picture = Read(png);
    // Checked first and fatally, since the offsets used for the size mean something in a PNG file
    // and nowhere else.
    ASSERT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // No size is given with the option, so these are the default width and height.
    EXPECT_EQ(PngSize(picture), std::make_pair(1600u, 1200u));
}

}  // namespace
