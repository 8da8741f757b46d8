#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace kickstand {

enum class LightKind {
    Directional, ///< Shines along its object's z axis. The brightest is the sun, and the next a fill light.
    Point,       ///< The four nearest to the camera shine.
};

enum class Shadows { None, Soft };

struct LightSettings {
    LightKind kind = LightKind::Directional;
    Color color = Color::hex(0xffe6bf);

    /// The eye adapts to a directional light: 2 looks a third brighter than 1, not twice as bright.
    float intensity = 1;

    float range = 10;                ///< Metres at which a point light has faded out.
    Shadows shadows = Shadows::None; ///< The sun's only, and only at `Quality::Ultra`.
    float shadowStrength = 0.85f;    ///< 0..1.
};

class Light : public Component, public LightSettings {
public:
    explicit Light(const LightSettings& settings = {}) : LightSettings(settings) {}

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace kickstand
