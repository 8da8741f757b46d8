// The inside of `Scenery`: what it has collected, and how that becomes objects.
#pragma once

#include "content/worlds/kit/prop.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

#include <array>
#include <map>

namespace kickstand {

enum class SceneryLayer { Ground, Water, Body, Distant, Fine, Glow, Lettering, Shadow, Count };

struct BakedScenery {
    using Cell = std::array<std::shared_ptr<Mesh>, std::size_t(SceneryLayer::Count)>;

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

    /// The mesh of one layer in the cell that holds a point.
    Mesh& meshAt(Vec3 point, SceneryLayer layer);
    Mesh& solid(std::string_view tag);

    /// Shares a large mesh out among the cells, triangle by triangle.
    void spread(const Mesh& mesh, SceneryLayer layer);

    /// The inscription's rectangle, in its prop's space.
    Shape letter(const Inscription& inscription);

    /// After this nothing more may be added.
    void finish();
    void addTo(Object parent) const;

    std::map<std::pair<int, int>, Cell> cells;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> solids; ///< By tag.
    std::vector<Trigger> triggers;
    std::vector<Caption> captions;
    MaterialPtr lettering;
};

} // namespace kickstand
