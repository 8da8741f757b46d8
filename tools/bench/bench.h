#pragma once

#include <functional>
#include <string_view>

namespace kickstand::bench {

/// Prints one figure as `name value unit`.
void report(std::string_view name, double value, std::string_view unit);

/// Seconds on the wall clock that one call of `work` takes.
double secondsOf(const std::function<void()>& work);

/// The quickest of several calls, which is the one that other programs disturbed least.
double bestSecondsOf(int calls, const std::function<void()>& work);

double residentMegabytes();

// The benchmarks, each listed by name in main.cpp.
void lookUps();
void idleObjects();
void cloudServer();
void roomServer();
void garageStart();
void storeCommits();
void rides();

} // namespace kickstand::bench
