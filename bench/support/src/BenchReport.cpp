#include "floorplan/BenchReport.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "floorplan/FloorPlan.h"

namespace cvb {

namespace {

// Keeps the CPU time per iteration of every run it prints, by name and argument (CPU time, so a
// busy machine does not skew the ratios).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                m_seconds[run.run_name.function_name][run.run_name.args] =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<RatioPair>& pairs) const {
        for (const RatioPair& pair : pairs) {
            const auto measured = m_seconds.find(pair.measured), reference = m_seconds.find(pair.reference);
            if (measured == m_seconds.end() || reference == m_seconds.end()) continue;
            for (const auto& [args, seconds] : measured->second) {
                const double ref = ReferenceAt(reference->second, args);
                if (ref <= 0.0) continue;
                std::printf("ratio %s / %s at %s: %.3f\n", pair.measured.c_str(), pair.reference.c_str(),
                            args.c_str(), seconds / ref);
            }
        }
        std::fflush(stdout);
    }

private:
    // The reference run at the same arguments, or at leading arguments of them ("walls:1000"
    // for "walls:1000/new:1"); 0 when none ran.
    static double ReferenceAt(const std::map<std::string, double>& runs, const std::string& args) {
        for (const auto& [refArgs, seconds] : runs)
            if (args == refArgs || args.rfind(refArgs + "/", 0) == 0) return seconds;
        return 0.0;
    }

    std::map<std::string, std::map<std::string, double>> m_seconds;
};

}  // namespace

void ResetPeakMemory() {
    // Freed memory goes back to the system first, so the new peak starts from what is in use;
    // 5 then clears the peak resident set of the process.
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kb = 0.0;
            fields >> kb;
            return kb / 1024.0;
        }
    return 0.0;
}

double MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

void ReportWalls(benchmark::State& state, double walls) {
    state.counters["walls"] = walls;
    state.counters["per_wall"] =
        benchmark::Counter(walls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMemoryMb();
}

int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    DropSharedFloor();  // before the project and the registries go
    reporter.PrintRatios(pairs);
    benchmark::Shutdown();
    return 0;
}

}  // namespace cvb
