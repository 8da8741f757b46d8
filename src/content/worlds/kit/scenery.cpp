/*
 * Sorts what a world's builder hands over into a `BakedScenery`: drawn meshes by map cell, solid
 * ones by tag. A prop goes whole into one cell, while ground, paint and water are spread over the
 * cells. Placing reads the sun and terrain that `paintShadows` stored, so that call must come
 * before the props that need shadows. `addScenery` runs the builder, finishes the result and keeps
 * it under its name for later calls.
 */
#include "content/worlds/kit/scenery.h"

#include "content/worlds/kit/baking/baked_scenery.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/terrain.h"
#include "platform/world.h"

#include <algorithm>

namespace kickstand {
namespace {

// A centimetre above the pavement, which is higher than road and paint, so that none of them hides
// a shadow.
constexpr float kShadowLevel = kPavementLevel + 0.01f;

// Shares of the darkness in the middle of a soft shadow.
constexpr float kSoftRim = 0.35f;
constexpr float kHardShadow = 0.65f;

/// The corners of the smallest convex outline around the points, clockwise from above.
Outline convexHull(Outline points) {
    if (points.size() < 3)
        return {};
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    // Each pass builds one side of the outline, the second over the reversed points. Points that
    // do not turn clockwise by a small margin are dropped, which removes duplicates and points
    // along a straight edge. If all points lie in one line, two remain, too few for `shadowOf` to
    // make a triangle.
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= first + 2) {
                const Vec2 a = hull.back() - hull.end()[-2], b = point - hull.back();
                if (a.x * b.y - a.y * b.x < -1e-3f)
                    break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // This point is also the first of the next pass.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// The same convex shadow, dark in its middle and faint at its rim.
Mesh softened(const Mesh& shadow) {
    const auto corners = std::uint32_t(shadow.vertices.size());
    Mesh soft;
    Vertex middle;
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        middle.position += shadow.vertices[corner].position / float(corners);
        soft.vertices.push_back(
            {.position = shadow.vertices[corner].position, .color = colors::white.withAlpha(kSoftRim)});
        // `corners` is the index of the middle, which must therefore be pushed after the whole
        // rim.
        soft.indices.insert(soft.indices.end(), {corners, corner, (corner + 1) % corners});
    }
    soft.vertices.push_back(middle);
    return soft;
}

Plot plotOf(const Prop& prop, Vec3 position, float yaw, float scale) {
    return {onMap(position), prop.footprint * scale, yaw};
}

} // namespace

Scenery::Scenery() : baked_(std::make_unique<BakedScenery>()) {}
Scenery::~Scenery() = default;

void Scenery::paintShadows(Vec3 sunAngles, const Terrain* terrain) {
    // The direction in which light travels; it must point downwards, as `shadowOf` divides by its
    // fall. The terrain is kept by pointer, so it must outlive the placing.
    sunlight_ = euler(sunAngles) * kForward;
    terrain_ = terrain;
}

void Scenery::place(const Prop& prop, Vec3 position, float yaw, float scale) {
    place(prop, {position, angleAxis(yaw, kUp)}, scale);
}

void Scenery::place(const Prop& prop, const Station& station) {
    place(prop, station.pose(), 1);
}

bool Scenery::tryPlace(const Prop& prop, Vec3 position, float yaw, float scale) {
    const bool isFree = land_.isFree(plotOf(prop, position, yaw, scale));
    if (isFree)
        place(prop, position, yaw, scale);
    return isFree;
}

void Scenery::place(const Prop& prop, const Pose& pose, float scale) {
    // The position alone picks the cell, even for a prop that reaches across its border.
    SceneryCell& cell = baked_->cellAt(pose.position);
    const auto add = [&](PropBatch& batch, const Mesh& shape) {
        if (!shape.indices.empty())
            batch.add(baked_->shapes.share(shape), pose, scale);
    };
    add(cell.body, prop.body);
    add(cell.fine, prop.fine);
    add(cell.distant, prop.distant);
    appendPlaced(cell.glow, prop.glow, pose, scale);
    for (const Inscription& inscription : prop.inscriptions)
        appendPlaced(cell.lettering, baked_->letter(inscription), pose, scale);
    if (sunlight_)
        for (const Path& caster : prop.shadowCasters) {
            // Already in the scenery's space, so it is appended below without the pose and scale
            // that the other parts need.
            const Mesh shadow = shadowOf(caster, pose, scale);
            appendPlaced(cell.shadows, prop.softShadow ? softened(shadow) : shadow);
        }

    if (!prop.solid.indices.empty())
        appendPlaced(baked_->solid(prop.tag), prop.solid, pose, scale);
    if (prop.footprint.x > 0)
        land_.claim(plotOf(prop, pose.position, headingOf(pose.rotation * kForward), scale));
}

Mesh Scenery::shadowOf(const Path& caster, const Pose& pose, float scale) const {
    Outline thrown;
    for (Vec3 point : caster) {
        const Vec3 offset = pose.rotation * (point * scale);
        // Slides the point along the light to the level of the prop's foot. With sunlight (0.6,
        // -0.8, 0), a point 4 m up travels 4 / 0.8 = 5 and lands 3 m to the side. A point below
        // the foot stays put instead of sliding back towards the sun.
        thrown.push_back(onMap(offset + *sunlight_ * (std::max(offset.y, 0.0f) / -sunlight_->y)));
    }
    Mesh shadow;
    for (Vec2 corner : convexHull(thrown)) {
        const Vec2 place = onMap(pose.position) + corner;
        // The outline is thrown as if on level ground; then each corner takes the terrain's height
        // where it landed.
        const float ground = (terrain_ ? terrain_->at(place) : pose.position).y;
        shadow.vertices.push_back({.position = atHeight(place, ground + kShadowLevel),
                                   .color = colors::white.withAlpha(kHardShadow)});
    }
    for (std::uint32_t corner = 2; corner < shadow.vertices.size(); ++corner)
        shadow.indices.insert(shadow.indices.end(), {0, corner - 1, corner});
    return shadow;
}

void Scenery::addGround(const Mesh& mesh, std::string_view tag) {
    baked_->spread(mesh, &SceneryCell::ground);
    if (!tag.empty())
        addSolid(mesh, tag);
}

void Scenery::addPaint(const Mesh& mesh) {
    // Without a tag, paint gets no collider.
    addGround(mesh);
}

void Scenery::addWater(const Mesh& mesh) {
    baked_->spread(mesh, &SceneryCell::water);
}

void Scenery::addSolid(const Mesh& mesh, std::string_view tag) {
    if (!mesh.indices.empty())
        appendPlaced(baked_->solid(tag), mesh);
}

void Scenery::addTrigger(const Pose& pose, Vec3 size, std::string_view tag) {
    // Owns a copy of the tag, so the caller's text need not outlive the call.
    baked_->triggers.push_back({pose, size, std::string(tag)});
}

Object addScenery(Object parent, std::string_view name, const std::function<void(Scenery&)>& build) {
    const auto baked = parent.world().assets().get(name, [&] {
        Scenery scenery;
        build(scenery);
        scenery.baked_->finish();
        return std::move(*scenery.baked_);
    });
    addBakedScenery(parent, baked);
    return parent;
}

} // namespace kickstand
