/*
 * Shared helpers that time work on a steady clock, read this process's memory and print figures.
 */
#include "bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace kickstand::bench {

void report(std::string_view name, double value, std::string_view unit) {
    // Three decimals below 100 and none from there on: 2.5 prints as 2.500, 250.4 as 250.
    fmt::print("{} {:.{}f} {}\n", name, value, value >= 100 ? 0 : 3, unit);
    // Flushed at once, so a figure shows while later benchmarks still run.
    std::fflush(stdout);
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bestSecondsOf(int calls, const std::function<void()>& work) {
    double best = secondsOf(work);
    for (int call = 1; call < calls; ++call)
        best = std::min(best, secondsOf(work));
    return best;
}

double residentMegabytes() {
    long allPages = 0, residentPages = 0;
    // Linux gives both counts in pages.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace kickstand::bench
