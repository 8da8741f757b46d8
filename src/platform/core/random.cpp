/*
 * Draws repeatable numbers by stepping one 64-bit state and mixing its bits, so the order of calls
 * decides what each call gets.
 */
#include "platform/core/random.h"

namespace kickstand {

// SplitMix64. The standard distributions differ between libraries, and generated tracks must not.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::integer(int from, int to) {
    const std::int64_t span = std::int64_t(to) - from;
    if (span == 0)
        return from;
    // From 5 to 2 the span is -3 and the offset 0 to 2, giving 5, 4 or 3.
    const auto offset = std::int64_t(next() % std::uint64_t(span > 0 ? span : -span));
    return int(span > 0 ? from + offset : from - offset);
}

float Random::real(float from, float to) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // A float holds every whole number up to 24 bits exactly, and all bits set gives a factor of
    // 1.
    return from + (to - from) * (float(next() & kSteps) / float(kSteps));
}

} // namespace kickstand
