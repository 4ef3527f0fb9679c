#pragma once

// Reporting helpers of the benchmarks: time per wall and peak memory as counters, and a run
// that prints the ratio of each measured benchmark to its reference at every size.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace cvb {

// Gives freed memory back and starts a new peak for the resident set (when the system allows
// it).
void ResetPeakMemory();
// The peak resident set in MiB since the last reset (or since the start).
double PeakMemoryMb();

// The minor page faults of the process so far: each first touch of memory fresh from the system.
double MinorFaults();

// Sets "walls", "per_wall" (time per wall) and "peak_MB" on the state.
void ReportWalls(benchmark::State& state, double walls);

// A measured benchmark and the reference it is compared with, at the same argument.
struct RatioPair {
    std::string measured, reference;
};

// Runs every benchmark selected on the command line, then prints measured / reference of CPU
// time for each pair and argument both ran at (the reference may take only the leading
// arguments).
int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs);

}  // namespace cvb
