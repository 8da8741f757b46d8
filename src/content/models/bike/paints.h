// The finishes that bikes come in and can be given.
#pragma once

#include "platform/render/material.h"

#include <span>

namespace kickstand {

class Assets;

struct Paint {
    std::string_view name;
    Color color;
    float gloss = 0.8f;
    float metal = 0;
};

/// The paint menu's colours, whose numbers count from 1. Once saved, the first means the factory's paint.
std::span<const Paint> paintMenuPaints();

/// The colour shop's eleven, whose numbers count from 1. From the seventh on they grow dearer.
std::span<const Paint> colourShopPaints();

MaterialPtr paintMaterial(Assets& assets, const Paint& paint);
std::vector<MaterialPtr> paintMaterials(Assets& assets, std::span<const Paint> paints);

/// The unpainted surfaces. They are white, and take their colours from the mesh.
enum class Finish { Matt, Gloss, Satin, Chrome, Lamp, Glass };

MaterialPtr finishMaterial(Assets& assets, Finish finish);

} // namespace kickstand
