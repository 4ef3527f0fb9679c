// The command-line options of the host program.
#include "cvh/HostOptions.h"

#include <map>

namespace cvh {

// Reads the arguments in one pass into HostOptions and supplies the usage text. Plain flags set a
// bool, while options with a value find their target member through a map of member pointers, so a
// new string option needs only a map entry. The first error ends the pass, and what was stored
// before it stays in options.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    const std::map<std::string, std::string HostOptions::*> valued = {
        {"--open", &HostOptions::drawing},   {"--script", &HostOptions::script},
        {"--save", &HostOptions::save},      {"--picture", &HostOptions::picture},
        {"--project", &HostOptions::project}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--no-module") {
            options.noModule = true;
        } else if (arg == "--module" || valued.count(arg)) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            // Steps over the value too: in "--open a.dxf --quiet" the loop goes on at "--quiet".
            // Modules add up, whereas a repeated string option keeps the last value.
            const std::string& value = args[++i];
            if (arg == "--module")
                options.modules.push_back(value);
            else
                options.*valued.at(arg) = value;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (options.noModule && !options.modules.empty()) {
        error = "--no-module and --module exclude each other";
        return false;
    }
    return true;
}

std::string HostUsage() {
    return "usage: corvane [--module LIB.so]... [--no-module] [--open DRAWING] [--script FILE.scr]\n"
           "               [--save DRAWING] [--picture FILE.png] [--project FILE] [--quiet]\n"
           "Without --script the commands are read from the terminal.\n";
}

}  // namespace cvh
