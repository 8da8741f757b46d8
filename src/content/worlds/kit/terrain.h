#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/kit/prop.h"

#include <functional>
#include <optional>

namespace kickstand {

class Scenery;

/// Summer grass, in lusher and drier patches.
Color meadowColor(Vec2 place);

/// 1 at the centre, easing to 0 at `radius`: multiply by a height for a hill or a hollow.
float mound(Vec2 place, Vec2 centre, float radius);

/// Metres from a place to the nearest point of an area; 0 inside it.
float distanceOutside(Vec2 place, Rect area);

struct TerrainSettings {
    Rect area;       ///< On the map. Let it reach 150 m beyond where the rider can, and rise towards its rim.
    float step = 12; ///< Between the points of its grid.
    std::function<float(Vec2)> height = [](Vec2) { return 0.0f; };
    std::function<Color(Vec2)> color = meadowColor; ///< Steep slopes turn to rock and shores to sand.
    std::string_view tag = surface::grass;
    std::optional<float> waterLevel; ///< Ground below it is a lake, which sends a bike back to the start.
};

/// The ground of a world. Shape it, stand things on it with `at`, and add it to the scenery last: what is
/// added first is drawn first, and the ground is mostly hidden.
class Terrain {
public:
    explicit Terrain(TerrainSettings settings);

    /// Cuts and fills the ground to carry a road of that width, roadsides included, with banks `blend` wide.
    void carry(const CentreLine& line, float width, float blend = 25);

    /// Flattens an area for paving or buildings.
    void level(Rect area, float height, float blend = 25);

    /// The point of the surface at a place on the map.
    Vec3 at(Vec2 place) const;
    bool isDry(Vec2 place) const;

    /// The same way, laid on the surface: for fences and paths.
    CentreLine drape(const CentreLine& line) const;

    void addTo(Scenery& scenery) const;

private:
    /// The three grid points around a place, and the share that each has in its height.
    struct Facet {
        int points[3];
        float shares[3];
    };

    Facet facetAt(Vec2 place) const;
    Vec2 placeOf(int point) const;
    Vertex vertexAt(int point) const;
    void keepBelow(Vec3 point);
    void addWater(Scenery& scenery) const;

    TerrainSettings settings_;
    int columns_;
    int rows_;
    std::vector<float> heights_;
};

} // namespace kickstand
