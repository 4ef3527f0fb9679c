// corvane: the console host program.
#include <filesystem>
#include <iostream>

#include "cvh/HostOptions.h"
#include "cvh/HostProgram.h"

int main(int argc, char** argv) {
    cvh::HostOptions options;
    std::string error;
    if (!cvh::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "corvane: " << error << "\n" << cvh::HostUsage();
        return cvh::kExitBadOption;
    }
    if (options.help) {
        std::cout << cvh::HostUsage();
        return cvh::kExitDone;
    }
    std::error_code ec;
    // The link gives the program's real place even when it was started by bare name through PATH.
    // If it cannot be read, the folder comes from argv[0]: "bin/corvane" gives "bin". RunHost
    // looks for the default module there.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string programDir = ec ? std::filesystem::path(argv[0]).parent_path().string() : self.parent_path().string();
    return cvh::RunHost(options, programDir, std::cin);
}
