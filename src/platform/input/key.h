#pragma once

#include <optional>
#include <string_view>

namespace kickstand {

// clang-format off
/// A key of the keyboard, or a button of the mouse or of a game controller. The left mouse button is a finger.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, Keypad5, Keypad8, MouseRight,
    PadA, PadB, PadX, PadY, PadStart, PadBack, PadUp, PadDown, PadLeft, PadRight,
    PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger,
};
// clang-format on

inline constexpr int kKeyCount = int(Key::PadRightTrigger) + 1;

/// The enumerator's own spelling: "W", "Space", "PadA".
std::string_view keyName(Key key);

/// Ignores case.
std::optional<Key> keyNamed(std::string_view name);

} // namespace kickstand
