#pragma once

// Runs the corvane program in a scratch folder, which is also its data folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class Program : public ::testing::Test {
protected:
    using path = std::filesystem::path;

    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("corvane_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    const path& Dir() const { return m_dir; }
    path DataDir() const { return m_dir / "data"; }

    std::string Write(const std::string& name, const std::string& text) {
        const path file = m_dir / name;
        std::ofstream(file) << text;
        return file.string();
    }
    static std::string Read(const path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Runs corvane with the arguments, standard input read from the file (none by default);
    // answers its exit code, its output in output.
    int Run(const std::string& args, const std::string& input = "/dev/null") {
        const path out = m_dir / "out.txt";
        const std::string command = "CORVANE_DATA_DIR=" + DataDir().string() + " " + std::string(CORVANE_EXE) + " " +
                                    args + " >" + out.string() + " 2>&1 <" + input;
        const int status = std::system(command.c_str());
        output = Read(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Says(const std::string& text) const { return output.find(text) != std::string::npos; }

    std::string output;

private:
    path m_dir;
};
