// The corvane program run end to end: options, scripts and exit codes.
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "cvh/HostOptions.h"

namespace {

// Each test writes its input files, starts the program with a line of options and judges it by the
// exit code and the printed text. Nothing but files passes from one run to the next, so a saved
// drawing has to be opened again to prove what it holds. The last test calls the option parser
// directly, without starting the program.
TEST_F(Program, RunsScriptAndExitsDone) {
    // C closes the square. The circle around (50,50) with radius 25 passes through (75,50), which
    // is the point LIST picks.
    const std::string script = Write("square.scr", "; a square and a circle\nPLINE\n0,0\n100,0\n100,100\n0,100\nC\n"
                                                   "CIRCLE\n50,50\n25\nLIST\n75,50\n");
    EXPECT_EQ(Run("--no-module --script " + script), cvh::kExitDone) << output;
    EXPECT_NE(output.find("Command: CIRCLE"), std::string::npos) << output;
    EXPECT_NE(output.find("AcDbCircle"), std::string::npos) << output;
}

TEST_F(Program, WithoutAScriptItReadsWhatIsTypedUntilQuit) {
    // With no script option the text arrives as typed input, and SAVEAS takes its path from the
    // next line. The CIRCLE after QUIT would leave the program waiting inside a command if it were
    // read, so the normal exit code shows that reading stopped.
    const std::string typed = Write("typed.txt", "CIRCLE\n0,0\n5\nSAVEAS\n" + (Dir() / "typed.dxf").string() +
                                                     "\nQUIT\nCIRCLE\n");
    EXPECT_EQ(Run("--no-module", typed), cvh::kExitDone) << output;
    EXPECT_TRUE(Says("The drawing holds 1 entities.")) << output;
    EXPECT_TRUE(std::filesystem::exists(Dir() / "typed.dxf"));
}

TEST_F(Program, ExitCodesSayWhatWentWrong) {
    // This script runs cleanly, so in the rows that use it the exit code comes from the option
    // being tried.
    const std::string good = Write("good.scr", "CIRCLE\n0,0\n1\n");
    const std::string project = Write("project.db", "");
    struct Case {
        std::string args;
        int code;
        const char* says;
    };
    // Each row pairs an option line with its exit code and a piece of the message. The LINE script
    // has no empty line to end the command, so it stops inside it. The misspelt CIRCEL is followed
    // by a complete CIRCLE, and the run still ends with the script error code. The row with
    // --quiet shows that the reason for stopping is printed all the same.
    const Case cases[] = {
        {"--bogus", cvh::kExitBadOption, "unknown option --bogus"},
        {"--script", cvh::kExitBadOption, "needs a value"},
        {"--no-module --script /nonexistent.scr", cvh::kExitMissingFile, "No script file /nonexistent.scr"},
        {"--module /nonexistent.so --script " + good, cvh::kExitMissingFile, "No module file"},
        {"--module " NOT_A_MODULE " --script " + good, cvh::kExitModuleRefused, "exports no DllMain"},
        {"--no-module --script " + Write("cut.scr", "LINE\n0,0\n10,0\n"), cvh::kExitEndedInsideCommand,
         "inside command LINE started at line 1"},
        {"--no-module --script " + Write("typo.scr", "CIRCEL\nCIRCLE\n0,0\n1\n"), cvh::kExitScriptErrors,
         "unknown command \"CIRCEL\" at line 1"},
        {"--no-module --project " + project + " --script " + good, cvh::kExitProjectRefused, "不是本程序的项目文件"},
        {"--no-module --project /nonexistent.db --script " + good, cvh::kExitMissingFile, "No project file"},
        {"--no-module --picture plan.bmp --script " + good, cvh::kExitBadOption, "must be a .png or .svg file"},
        {"--no-module --open " + Write("cut.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n") + " --script " + good,
         cvh::kExitDrawingUnreadable, "Cannot open"},
        {"--no-module --save " + (Dir() / "no-folder" / "out.dxf").string() + " --script " + good,
         cvh::kExitOutputFailed, "Cannot save"},
        {"--quiet --no-module --script " + Write("cut2.scr", "CIRCLE\n"), cvh::kExitEndedInsideCommand,
         "corvane: Stopped"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.args << "\n" << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.args << "\n" << output;
    }
}

TEST_F(Program, SavedDrawingOpensAgainAndSaveWritesBackToTheFileItCameFrom) {
    const std::string plan = (Dir() / "plan.dxf").string();
    ASSERT_EQ(Run("--no-module --save " + plan + " --script " + Write("one.scr", "CIRCLE\n0,0\n100\n")), cvh::kExitDone)
        << output;
    // SAVE is given no path, so the name it writes to has to come from --open.
    ASSERT_EQ(Run("--no-module --open " + plan + " --script " + Write("two.scr", "CIRCLE\n500,0\n100\nSAVE\n")),
              cvh::kExitDone)
        << output;
    EXPECT_TRUE(Says("Saved " + plan + ".")) << output;
    // An empty script is a normal run. It draws nothing, so the 2 entities are the circle of the
    // first run and the one added by the second.
    ASSERT_EQ(Run("--no-module --open " + plan + " --script " + Write("none.scr", "")), cvh::kExitDone) << output;
    EXPECT_TRUE(Says("The drawing holds 2 entities.")) << output;
}

TEST(HostOptions, ParsesEveryOption) {
    cvh::HostOptions options;
    std::string error;
    ASSERT_TRUE(cvh::ParseHostOptions({"--module", "a.so", "--module", "b.so", "--open", "in.dxf", "--script", "s.scr",
                                       "--save", "out.dxf", "--picture", "p.png", "--quiet"},
                                      options, error))
        << error;
    // A repeated --module adds to the list, and the order given is kept.
    EXPECT_EQ(options.modules, (std::vector<std::string>{"a.so", "b.so"}));
    EXPECT_EQ(options.drawing, "in.dxf");
    EXPECT_EQ(options.save, "out.dxf");
    EXPECT_EQ(options.picture, "p.png");
    EXPECT_TRUE(options.quiet);
    cvh::HostOptions both;
    // Turning modules off while naming one is a contradiction, and the parser refuses it. A fresh
    // options object keeps the values parsed above out of this case.
    EXPECT_FALSE(cvh::ParseHostOptions({"--no-module", "--module", "a.so"}, both, error));
}

}  // namespace
