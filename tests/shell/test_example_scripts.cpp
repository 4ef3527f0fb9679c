// The example scripts a new user runs: each runs to its end with the wall module on the sample
// project and leaves its drawing and picture in the folder it ran in.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Example {
    const char* name;
    int entities;  // what the host says the drawing holds at the end
    const char* options = "";
};

const Example kExamples[] = {
    {"floor-plan", 9},         // 4 ring walls, 3 masonry walls, one of them cut in two, 1 crossing wall
    {"axis-walls", 1 + 8},     // the grid and its axes joined into walls, two pieces dropped
    {"rect-circle-walls", 9},  // 4 + 3 (the shared wall once) and two half circles
    {"footings", 10},          // 5 walls and a footing under each
    {"plain-curves", 4, " --no-module"},  // outline, circle, arc and ellipse; the last line undone
};

TEST(ExampleScripts, EachRunsToItsEndAndSavesItsDrawingAndPicture) {
    const fs::path dir = fs::temp_directory_path() / ("corvane_examples_" + std::to_string(::getpid()));
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string script = std::string(CV_EXAMPLE_SCRIPTS) + "/" + e.name + ".scr";
        const std::string command = "cd " + dir.string() + " && CORVANE_DATA_DIR=" + (dir / "data").string() + " " +
                                    CV_CORVANE_EXE + e.options + " --script " + script + " >out.txt 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        std::stringstream output;
        output << std::ifstream(dir / "out.txt").rdbuf();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();
        EXPECT_NE(output.str().find("The drawing holds " + std::to_string(e.entities) + " entities."),
                  std::string::npos)
            << output.str();
        EXPECT_GT(fs::file_size(dir / (std::string(e.name) + ".dxf")), 0u);
        EXPECT_GT(fs::file_size(dir / (std::string(e.name) + ".png")), 0u);
    }
    fs::remove_all(dir);
}

}  // namespace
