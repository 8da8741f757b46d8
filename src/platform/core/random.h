#pragma once

#include <cstdint>
#include <iterator>

namespace kickstand {

/// Repeatable random draws: one seed gives one series on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `from` towards `to`, never `to` itself unless the two are equal.
    int integer(int from, int to);

    /// A real number between `from` and `to`, both included.
    float real(float from, float to);

    /// True with the given probability, 0..1.
    bool chance(float probability) { return real(0, 1) < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[integer(0, int(std::size(list)))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace kickstand
