/*
 * Holds the ground as a grid of heights, bends those heights in place, and turns them into meshes
 * at the end. The constructor samples the height function once per grid point; `carry` and `level`
 * work on whatever earlier calls left, so where two overlap the later has the last word. Heights
 * between the points come from `facetAt`, which cuts each cell along the same diagonal as
 * `gridTriangles`, so things stood on the ground meet the drawn surface. `addTo` builds from the
 * heights as they stand, so shaping done after it does not show.
 */
#include "content/worlds/kit/terrain.h"

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/scenery.h"
#include "platform/kit/texture_kit.h"

#include <algorithm>

namespace kickstand {
namespace {

// How far under the water the ground is still drawn, and how far down the solid lies that resets a
// bike.
constexpr float kWadingDepth = 0.6f;
constexpr float kBeachHeight = 0.35f;

/// The triangles of a grid, but for those of which `isWanted` wants no corner.
template <class IsWanted>
std::vector<std::uint32_t> gridTriangles(std::uint32_t columns, std::uint32_t rows, IsWanted isWanted) {
    std::vector<std::uint32_t> indices;
    // The last row and the last column start no cell. With 3 by 3 points, `near` runs from 0 to 5
    // and skips 2 and 5, which leaves the four cells.
    for (std::uint32_t near = 0; near < columns * (rows - 1); ++near) {
        const std::uint32_t far = near + columns;
        if ((near + 1) % columns != 0 &&
            (isWanted(near) || isWanted(near + 1) || isWanted(far) || isWanted(far + 1)))
            indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
    }
    return indices;
}

} // namespace

Color meadowColor(Vec2 place) {
    const Color lush = lerp(palette::grass, palette::moss, smoothStep(0.5f, 1, valueNoise(place / 19.0f, 3)));
    return lerp(lush, palette::dryGrass, smoothStep(0.42f, 0.85f, fractalNoise(place / 45.0f, 3, 5)));
}

float mound(Vec2 place, Vec2 centre, float radius) {
    return smoothStep(radius, 0, distance(place, centre));
}

float distanceOutside(Vec2 place, Rect area) {
    // An axis on which the place lies within the area counts as 0. For a 100 by 60 area centred on
    // the origin, (53, 34) is 3 and 4 beyond, so 5 away.
    return length(glm::max(glm::abs(place - area.centre()) - Vec2(area.width, area.height) / 2.0f, Vec2(0)));
}

// There is one more point than cells each way, and part of a cell counts as a whole one: a width
// of 100 at a step of 12 gives 9 cells and 10 points, reaching 108.
Terrain::Terrain(TerrainSettings settings)
    : settings_(std::move(settings)), columns_(int(std::ceil(settings_.area.width / settings_.step)) + 1),
      rows_(int(std::ceil(settings_.area.height / settings_.step)) + 1) {
    for (int point = 0; point < columns_ * rows_; ++point)
        heights_.push_back(settings_.height(placeOf(point)));
}

void Terrain::carry(const CentreLine& line, float width, float blend) {
    // Half a step wider than the road on each side, since the ground can only bend at grid points.
    const float bed = width / 2 + settings_.step / 2;
    const int reach = int((bed + blend) / settings_.step) + 1;
    const std::vector<Station> stations = line.every(2);

    struct Pull {
        float distance = 1e9f;
        float height = 0;
    };
    // A point that no station reaches keeps its huge distance, which gives it no weight below, so
    // its height stays.
    std::vector<Pull> pulls(heights_.size());
    for (const Station& station : stations) {
        // The first point of a facet is its cell's near corner whichever triangle it is, so row
        // and column can be read from it.
        const int middle = facetAt(onMap(station.position)).points[0];
        const int column = middle % columns_, row = middle / columns_;
        for (int z = std::max(row - reach, 0); z <= std::min(row + reach, rows_ - 1); ++z)
            for (int x = std::max(column - reach, 0); x <= std::min(column + reach, columns_ - 1); ++x) {
                // The nearest station decides a point's height. Its sideways offset is kept within
                // the bed, so a tilted road tilts the ground under it, and the banks start from
                // the height of the bed's edge.
                const Vec2 offset = placeOf(z * columns_ + x) - onMap(station.position);
                if (Pull& pull = pulls[z * columns_ + x]; length(offset) < pull.distance)
                    pull = {length(offset),
                            station.beside(clamp(dot(offset, onMap(station.right)), -bed, bed)).y};
            }
    }
    // Heights change only once the nearest stations are known, so each point is blended once,
    // however many stations pass it.
    for (std::size_t point = 0; point < heights_.size(); ++point)
        heights_[point] =
            lerp(heights_[point], pulls[point].height, smoothStep(bed + blend, bed, pulls[point].distance));

    // The grid is coarser than the road, so here and there it would still break through.
    for (const Station& station : stations)
        for (float share : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
            keepBelow(station.beside(share * width, -std::min(0.08f, std::abs(station.position.y) / 4)));
}

void Terrain::level(Rect area, float height, float blend) {
    for (int point = 0; point < columns_ * rows_; ++point) {
        // 1.42 steps is just over a cell's diagonal, so the corners of cells that only partly
        // overlap the area are fully levelled too, and the surface inside it is flat up to its
        // edge.
        const float beyond = distanceOutside(placeOf(point), area) - settings_.step * 1.42f;
        heights_[point] = lerp(heights_[point], height, smoothStep(blend, 0, beyond));
    }
}

void Terrain::keepBelow(Vec3 point) {
    // Lowering all three corners by the excess lowers this point by exactly that much, as their
    // shares add up to 1. Ground that is already low enough is never raised.
    const float excess = at(onMap(point)).y - point.y;
    if (excess > 0)
        for (int corner : facetAt(onMap(point)).points)
            heights_[corner] -= excess;
}

Vec3 Terrain::at(Vec2 place) const {
    const Facet facet = facetAt(place);
    float height = 0;
    for (int corner = 0; corner < 3; ++corner)
        height += heights_[facet.points[corner]] * facet.shares[corner];
    return atHeight(place, height);
}

bool Terrain::isDry(Vec2 place) const {
    // The beach counts as wet: with water at 2, ground must be higher than 2.35. Without water
    // everything is dry.
    return !settings_.waterLevel || at(place).y > *settings_.waterLevel + kBeachHeight;
}

CentreLine Terrain::drape(const CentreLine& line) const {
    Path points;
    for (const Station& station : line.stations(0))
        points.push_back(at(onMap(station.position)));
    return CentreLine(points, line.isLoop() ? Ends::Joined : Ends::Open);
}

Terrain::Facet Terrain::facetAt(Vec2 place) const {
    const Vec2 grid = (place - Vec2(settings_.area.x, settings_.area.y)) / settings_.step;
    // Stopping one short of the last point keeps the far corners on the grid. A place off the map
    // gets the height of the nearest edge.
    const int column = std::clamp(int(grid.x), 0, columns_ - 2), row = std::clamp(int(grid.y), 0, rows_ - 2);
    const float x = clamp01(grid.x - float(column)), z = clamp01(grid.y - float(row));
    const int near = row * columns_ + column, far = near + columns_;
    // At x 0.25 and z 0.75 the shares are 0.25, 0.5 and 0.25. On the diagonal itself both
    // triangles agree.
    if (z > x)
        return {{near, far, far + 1}, {1 - z, z - x, x}};
    return {{near, near + 1, far + 1}, {1 - x, x - z, z}};
}

Vec2 Terrain::placeOf(int point) const {
    return Vec2(settings_.area.x, settings_.area.y) +
           Vec2(point % columns_, point / columns_) * settings_.step;
}

Vertex Terrain::vertexAt(int point) const {
    const Vec2 place = placeOf(point), east(settings_.step, 0), north(0, settings_.step);
    // North crossed with east points up; the other order would turn the normals down.
    const Vec3 normal =
        normalized(cross(at(place + north) - at(place - north), at(place + east) - at(place - east)));
    // Rock begins where the normal's height falls to 0.88, a slope of about 28 degrees, and is
    // complete at 0.75, about 41 degrees.
    Color color = lerp(settings_.color(place), palette::granite, smoothStep(0.88f, 0.75f, normal.y));
    // Sand goes on after rock, so it also covers steep shores. It is full at the waterline and
    // gone 0.7 above it.
    if (settings_.waterLevel)
        color = lerp(color, palette::sand,
                     smoothStep(2 * kBeachHeight, 0, heights_[point] - *settings_.waterLevel));
    return {atHeight(place, heights_[point]), normal, {}, color};
}

void Terrain::addTo(Scenery& scenery) const {
    Mesh ground;
    for (int point = 0; point < columns_ * rows_; ++point)
        ground.vertices.push_back(vertexAt(point));
    // Every point stays in the mesh, even under deep water, because the triangles refer to points
    // by their grid number.
    ground.indices = gridTriangles(columns_, rows_, [&](std::uint32_t point) {
        return !settings_.waterLevel || heights_[point] > *settings_.waterLevel - kWadingDepth;
    });
    scenery.addGround(ground, settings_.tag);
    if (settings_.waterLevel)
        addWater(scenery);
}

void Terrain::addWater(Scenery& scenery) const {
    const float level = *settings_.waterLevel;
    Shape water;
    for (int point = 0; point < columns_ * rows_; ++point) {
        const Vec2 place = placeOf(point);
        const Color color =
            lerp(palette::shallows, palette::deepWater, smoothStep(0, 3, level - heights_[point]));
        const float breeze = valueNoise(place / Vec2(50, 14), 9);
        water.vertices.push_back({atHeight(place, level), kUp, {}, color.shaded(0.92f + 0.2f * breeze)});
    }
    // One wet corner is enough, so the sheet runs on beneath the shore and the ground itself draws
    // the waterline.
    water.indices =
        gridTriangles(columns_, rows_, [&](std::uint32_t point) { return heights_[point] < level; });
    scenery.addWater(water);
    // The solid is the same sheet, lowered by the wading depth, so a bike can cross shallows on
    // the ground above it.
    scenery.addSolid(water.move(-kUp * kWadingDepth), surface::reset);
}

} // namespace kickstand
