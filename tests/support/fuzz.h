#pragma once

#include "platform/core/random.h"

#include <span>
#include <string>

namespace kickstand {

/// One of the `samples` after a few random changes: bytes flipped, cut, repeated or taken from another
/// sample.
std::string mutated(std::span<const std::string> samples, Random& random);

/// How many inputs a fuzzing test tries: `usual`, or the number in KICKSTAND_FUZZ_RUNS for a longer hunt.
int fuzzRuns(int usual);

} // namespace kickstand
