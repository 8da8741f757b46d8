#pragma once

#include "platform/render/material.h"

namespace kickstand {

class Assets;
struct BikeModel;

/// What a model leaves the factory in.
struct BikeMaterials {
    MaterialPtr body, accent, frame, hoop, spokes;
    MaterialPtr matt, gloss, satin, chrome, lamp, glass;
    MaterialPtr badge, dial;
    TexturePtr shadow;
};

/// Degrees that the speedometer's needle turns from rest to `dialRange`. It points straight up half way.
inline constexpr float kDialSweep = 250;

/// The highest figure on a model's speedometer.
int dialRange(const BikeModel& model);

BikeMaterials bikeMaterials(Assets& assets, const BikeModel& model);

} // namespace kickstand
