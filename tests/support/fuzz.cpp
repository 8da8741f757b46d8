/*
 * Makes damaged input for fuzzing tests from valid samples, and reads from the environment how
 * many runs they make.
 */
#include "support/fuzz.h"

#include <cstdlib>

namespace kickstand {

std::string mutated(std::span<const std::string> samples, Random& random) {
    // The + 1 lets a change fall at the very end, where replacing a byte appends one.
    const auto placeIn = [&](const std::string& text) {
        return std::size_t(random.integer(0, int(text.size()) + 1));
    };
    std::string input = random.pick(samples);
    for (int changes = random.integer(1, 4); changes > 0; --changes) {
        const std::size_t at = placeIn(input);
        const int span = random.integer(1, 12);
        const std::string& other = random.pick(samples);
        switch (random.integer(0, 6)) {
        case 0: input.replace(at, 1, 1, char(random.integer(0, 256))); break;
        case 1:
            // The literal is split because a hex escape takes in every hex digit that follows, so
            // the 9 would join \xff.
            input.replace(at, span, span,
                          random.pick("\x00\x7f\x80\xff"
                                      "9"));
            break;
        case 2: input.erase(at, span); break;
        case 3: input.resize(at); break;
        // At the end there is no byte to repeat, so a bracket is used.
        case 4: input.insert(at, random.integer(1, 300), at < input.size() ? input[at] : '['); break;
        default: input.insert(at, other, placeIn(other), span);
        }
    }
    return input;
}

int fuzzRuns(int usual) {
    const char* asked = std::getenv("KICKSTAND_FUZZ_RUNS");
    return asked ? std::atoi(asked) : usual;
}

} // namespace kickstand
