// The look that every screen shares. Lengths are canvas units, on a grid of 8.
#pragma once

#include "platform/ui/text.h"

namespace kickstand::theme {

inline constexpr Color accent = Color::hex(0xff5a1f);
inline constexpr Color gold = Color::hex(0xffc93c);
inline constexpr Color good = Color::hex(0x4fd67a);
inline constexpr Color bad = Color::hex(0xff4d5e);
inline constexpr Color cool = Color::hex(0x3cc4ff);

inline constexpr Color text = Color::hex(0xf6f7fa);
inline constexpr Color mutedText = Color::hex(0xa7b0c2);
inline constexpr Color textShadow = Color::hex(0x05070c, 0.6f);

inline constexpr Color window = Color::hex(0x151a25, 0.96f);
inline constexpr Color panel = Color::hex(0x111621, 0.82f);
inline constexpr Color glass =
    Color::hex(0x0d111a, 0.55f); ///< Over a ride, where the road must show through.
inline constexpr Color raised = Color::hex(0x2c3446, 0.94f); ///< Buttons and cards.
inline constexpr Color sunken = Color::hex(0x05070c, 0.55f); ///< Tracks and text fields.
inline constexpr Color hairline = colors::white.withAlpha(0.12f);
inline constexpr Color dimmer = Color::hex(0x05070c, 0.6f);

inline constexpr float margin = 24; ///< From the screen's edge, and inside a window.
inline constexpr float gap = 16;
inline constexpr float touch = 64; ///< The least that a finger is asked to hit.
inline constexpr float panelRadius = 20;
inline constexpr float buttonRadius = 14;
inline constexpr float titleBar = 88; ///< A window's contents start this far below its top.

struct TextStyle {
    Font font = Font::Body;
    float size = 20;
    Color color = text;
    float tracking = 0;
};

inline constexpr TextStyle title{Font::Heading, 40};
inline constexpr TextStyle heading{Font::Heading, 28};
inline constexpr TextStyle figure{Font::Heading, 30};
inline constexpr TextStyle price{Font::Heading, 28, gold};
inline constexpr TextStyle body{Font::Body, 20};
inline constexpr TextStyle strong{Font::Bold, 20};
inline constexpr TextStyle note{Font::Body, 17, mutedText};
inline constexpr TextStyle tag{Font::Bold, 14, mutedText, 0.08f}; ///< For short labels in capitals.

} // namespace kickstand::theme
