/*
 * Converts keys to names and back through one table indexed by the enumerator's value. The
 * assertion checks only the table's length, so its order has to be kept in step with Key by hand.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <cctype>

namespace kickstand {

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "Keypad5", "Keypad8", "MouseRight",
    "PadA", "PadB", "PadX", "PadY", "PadStart", "PadBack", "PadUp", "PadDown", "PadLeft", "PadRight",
    "PadLeftShoulder", "PadRightShoulder", "PadLeftTrigger", "PadRightTrigger",
};
// clang-format on
static_assert(std::size(kNames) == kKeyCount);

} // namespace

std::string_view keyName(Key key) {
    return kNames[int(key)];
}

// Lengths must match as well as letters: "pada" finds PadA, while "Pad" and an empty name find
// nothing. Taking each letter as unsigned char matters because std::tolower is undefined for
// negative values.
std::optional<Key> keyNamed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (int key = 0; key < kKeyCount; ++key)
        if (std::ranges::equal(kNames[key], name, {}, lower, lower))
            return Key(key);
    return std::nullopt;
}

} // namespace kickstand
