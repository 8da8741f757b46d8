/*
 * Runs the benchmarks named on the command line in the order given, or the whole table when none
 * is named.
 */
#include "bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace {

using namespace kickstand::bench;

struct Benchmark {
    std::string_view name;
    void (*run)();
};

// The order here is also the order of a full run.
constexpr Benchmark kBenchmarks[] = {
    {"lookup", lookUps},     {"idle", idleObjects},   {"cloud", cloudServer}, {"rooms", roomServer},
    {"garage", garageStart}, {"store", storeCommits}, {"rides", rides},
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> names(argv + 1, argv + argc);
    if (names.empty())
        for (const Benchmark& benchmark : kBenchmarks)
            names.push_back(benchmark.name);

    for (const std::string_view name : names) {
        // Names are checked one by one, so those before an unknown name have already run when the
        // usage appears and the program returns 2.
        const auto benchmark = std::ranges::find(kBenchmarks, name, &Benchmark::name);
        if (benchmark == std::end(kBenchmarks)) {
            fmt::print(stderr, "usage: kickstand-bench [NAME...], where NAME is one of:\n");
            for (const Benchmark& known : kBenchmarks)
                fmt::print(stderr, "  {}\n", known.name);
            return 2;
        }
        benchmark->run();
    }
}
