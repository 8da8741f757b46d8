// The surfaces that a course is ridden on.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

namespace kickstand {
class Assets;
}

namespace kickstand::course {

/// A slab along a stretch of line, with a bold edge down both sides.
Mesh deckMesh(const CentreLine& stretch, float width, Color deck, Color edge);

/// The paint of a deck, over the pale colours of its mesh, which lava replaces.
MaterialPtr deckMaterial(Assets& assets, Color color);

/// A block to ride on: an object of its own that draws and collides, so that a bike can turn it to lava.
Object addDeck(Object parent, std::string_view name, std::string_view tag, const MeshPtr& mesh,
               const MaterialPtr& material);

/// What burns: a bright crust over glowing cracks.
MaterialPtr lavaMaterial(Assets& assets);

} // namespace kickstand::course
