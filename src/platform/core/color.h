#pragma once

#include "platform/core/math.h"

namespace kickstand {

/// A colour as the screen shows it (sRGB), with straight alpha. Components outside 0..1 act as the limit.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1, lighter above.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

/// A colour as textures and vertices store it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(byte(color.r)), g(byte(color.g)), b(byte(color.b)), a(byte(color.a)) {}

    constexpr Color unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t byte(float value) { return std::uint8_t(clamp01(value) * 255 + 0.5f); }
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f};
inline constexpr Color cyan{0, 1, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

} // namespace kickstand
