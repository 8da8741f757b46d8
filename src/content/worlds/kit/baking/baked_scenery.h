// The inside of `Scenery`: what it has collected, and how that becomes objects.
#pragma once

#include "content/worlds/kit/baking/prop_batch.h"
#include "content/worlds/kit/prop.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

#include <map>

namespace kickstand {

/// What one square of the map holds.
struct SceneryCell {
    Mesh ground, water, glow, lettering, shadows;
    PropBatch body, fine, distant;

    /// Two corners each: the bounds of the batches. Body and distant share theirs, so that one appears
    /// exactly where the other goes.
    Mesh bodyCorners, fineCorners;
};

struct BakedScenery {
    struct Trigger {
        Pose pose;
        Vec3 size;
        std::string tag;
    };

    /// A row of the lettering texture.
    struct Caption {
        std::string text;
        float aspect; ///< Width over height.

        bool operator==(const Caption&) const = default;
    };

    SceneryCell& cellAt(Vec3 point);
    Mesh& solid(std::string_view tag) { return solids[std::string(tag)]; }

    /// Shares a large mesh out among the cells, triangle by triangle.
    void spread(const Mesh& mesh, Mesh SceneryCell::*layer);

    /// The inscription's rectangle, in its prop's space.
    Shape letter(const Inscription& inscription);

    /// After this nothing more may be added.
    void finish();

    std::map<std::pair<int, int>, SceneryCell> cells;
    std::map<std::string, Mesh> solids; ///< By tag.
    std::vector<Trigger> triggers;
    std::vector<Caption> captions;
    MaterialPtr lettering;
    MeshPool shapes;
};

/// Makes the renderers and the colliders, below `parent`.
void addBakedScenery(Object parent, const std::shared_ptr<BakedScenery>& baked);

} // namespace kickstand
