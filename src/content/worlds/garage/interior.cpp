/*
 * Builds a room's meshes with its lamps and soft shadows already multiplied into the vertex
 * colours. The cover, add, stand and hang calls collect shapes by material, and light() and
 * stand() also record the lamps and the bounds that the painting needs. Nothing is lit until
 * finish(), so these calls may come in whatever order suits the room. finish() then asks
 * lightAt(), and through it opennessAt(), about each vertex of the painted surfaces, and empties
 * the Interior into a RoomModel.
 */
#include "content/worlds/garage/interior.h"

#include "platform/render/mesh_renderer.h"
#include "platform/world.h"

#include <utility>

namespace kickstand {

namespace {

constexpr float kWallGrain = 0.2f; ///< Metres between vertices.
constexpr float kFloorGrain = 0.33f;
constexpr float kCeilingGrain = 1;
constexpr float kCornerReach = 0.7f; ///< Metres over which a corner's shade fades.
constexpr float kContactReach = 0.45f;

Vec3 asVector(Color color) {
    return {color.r, color.g, color.b};
}

Shape grid(Vec2 size, float grain) {
    // Rounded up, so cells are never larger than the grain: 1.1 by 0.5 at 0.2 gives 6 by 3 cells
    // and 7 by 4 vertices. Both sizes must be above zero, as the counts are divisors.
    const int columns = int(std::ceil(size.x / grain)), rows = int(std::ceil(size.y / grain));
    Shape shape;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(float(column) / columns, float(row) / rows);
            shape.vertices.push_back(
                {.position = Vec3((uv - 0.5f) * size, 0), .normal = -kForward, .uv = uv});
            // The last row and column only close the cells before them. With 6 columns the first
            // cell uses vertices 0, 7, 8 and 0, 8, 1.
            if (row < rows && column < columns)
                for (int corner : {0, columns + 1, columns + 2, 0, columns + 2, 1})
                    shape.indices.push_back(row * (columns + 1) + column + corner);
        }
    return shape;
}

bool runsAlongX(Wall wall) {
    return wall == Wall::Back || wall == Wall::Front;
}

} // namespace

Shape litPanel(Vec2 size) {
    return grid(size, kWallGrain);
}

void RoomModel::addTo(Object room) const {
    for (const auto& [mesh, material] : layers)
        room.add<MeshRenderer>(mesh, material).castsShadow = false;
}

void Furnishing::furnish() {
    // Sets the flag and reads its old value in one step.
    if (std::exchange(isFurnished_, true))
        return;
    world().assets().get(asset_, make_)->addTo(object());
}

Pose Interior::on(Wall wall, float along, float height, float out) const {
    const auto& [low, high, ambient] = settings_;
    // Listed in the order of Wall, which is also the number of quarter turns, so the enum, this
    // list and the angle must change together.
    const Vec3 places[] = {{along, height, high.z - out},
                           {high.x - out, height, along},
                           {along, height, low.z + out},
                           {low.x + out, height, along}};
    return {places[int(wall)], euler(0, 90.0f * int(wall), 0)};
}

// Surfaces of equal texture and shading share one mesh. Without a texture the shading is not used,
// as plain_ is finished unlit. The reference is for immediate use: a later call may grow surfaces_
// and move its elements.
Shape& Interior::surfaceWith(const TexturePtr& texture, Shading shading) {
    if (!texture)
        return plain_;
    for (Surface& surface : surfaces_)
        if (surface.material.texture == texture && surface.material.shading == shading)
            return surface.shape;
    return surfaces_.emplace_back(Shape(), Material{.texture = texture, .shading = shading}).shape;
}

void Interior::coverWall(Wall wall, float bottom, float top, Color color, TexturePtr texture, float tile) {
    const int axis = runsAlongX(wall) ? 0 : 2;
    const float from = settings_.low[axis], to = settings_.high[axis];
    const float grain = wall == Wall::Front ? kCeilingGrain / 2 : kWallGrain; // that one is behind the camera
    surfaceWith(texture, Shading::Unlit)
        .add(grid({to - from, top - bottom}, grain)
                 .place(on(wall, (from + to) / 2, (bottom + top) / 2))
                 .projectUvs(tile)
                 .paint(color));
}

void Interior::coverWalls(float bottom, float top, Color color, TexturePtr texture, float tile) {
    for (Wall wall : {Wall::Back, Wall::Right, Wall::Front, Wall::Left})
        coverWall(wall, bottom, top, color, texture, tile);
}

void Interior::coverFloor(Color color, TexturePtr texture, float tile) {
    // The extent is half the size, hence the doubling below.
    const auto [centre, extent] = Bounds::between(settings_.low, settings_.high);
    surfaceWith(texture, Shading::VertexLit)
        .add(grid(Vec2(extent.x, extent.z) * 2.0f, kFloorGrain)
                 .rotate(90, 0, 0)
                 .move({centre.x, 0, centre.z})
                 .projectUvs(tile)
                 .paint(color));
}

void Interior::coverCeiling(Color color) {
    const auto [centre, extent] = Bounds::between(settings_.low, settings_.high);
    add(grid(Vec2(extent.x, extent.z) * 2.0f, kCeilingGrain)
            .rotate(-90, 0, 0)
            .move({centre.x, settings_.high.y, centre.z})
            .paint(color));
}

void Interior::stand(Shape shape, const Pose& pose) {
    add(shape.place(pose));
    // Taken after place() has moved the shape, so the bounds are in room coordinates, like the
    // vertices they are compared with.
    furniture_.push_back(Bounds::of(shape));
}

void Interior::hangPicture(Texture picture, const Pose& pose, Vec2 size) {
    hangGlow(std::move(picture), pose, size, Blending::Alpha);
    // Relies on hangGlow() having just added the picture as the last surface.
    surfaces_.back().painted = true;
}

void Interior::hangGlow(Texture picture, const Pose& pose, Vec2 size, Blending blending) {
    surfaces_.push_back({.shape = litPanel(size).move({0, 0, -0.004f}).place(pose),
                         .material = {.texture = std::make_shared<Texture>(std::move(picture)),
                                      .shading = Shading::Unlit,
                                      .blending = blending,
                                      .decal = true},
                         .painted = false});
}

float Interior::opennessAt(const Vertex& vertex) const {
    float openness = 1;
    const Vec3 gap = glm::min(vertex.position - settings_.low, settings_.high - vertex.position);
    // Shade comes from nearby walls that the surface doesn't lie along. A floor vertex in a corner
    // keeps 0.65 for each of two walls, about 0.42, and nothing is lost to the floor itself.
    for (int axis = 0; axis < 3; ++axis)
        openness *= 1 - 0.35f * (1 - std::abs(vertex.normal[axis])) * smoothStep(kCornerReach, 0, gap[axis]);

    // Furniture darkens only what lies within 1 mm of the room's bounds: to half where they touch,
    // fading out at kContactReach. Several pieces multiply, so the floor of 0.35 below keeps
    // crowded corners from going black.
    const bool onFloorOrWall = glm::min(gap.x, glm::min(gap.y, gap.z)) < 1e-3f;
    if (onFloorOrWall)
        for (const Bounds& piece : furniture_)
            openness *= lerp(0.5f, 1, smoothStep(0, kContactReach, piece.distanceTo(vertex.position)));
    return glm::max(openness, 0.35f);
}

Vec3 Interior::lightAt(const Vertex& vertex) const {
    const Vec3 normal = vertex.normal;
    // Surfaces facing up get 1.12 of the ambient light, those facing down 0.68, those facing along
    // x 0.8 and along z 0.9, so edges show even without lamps.
    Vec3 light = asVector(settings_.ambient) * (0.9f + 0.22f * normal.y - 0.1f * std::abs(normal.x));
    for (const PaintedLamp& lamp : lamps_) {
        const Vec3 toLamp = lamp.position - vertex.position;
        // Falls to zero exactly at the range, and is squared below: at half the range 0.75 becomes
        // 0.56. Nothing blocks a lamp, so its light passes through furniture.
        const float reach = 1 - dot(toLamp, toLamp) / (lamp.range * lamp.range);
        if (reach <= 0)
            continue;
        const Vec3 direction = normalized(toLamp);
        // The clamp keeps rounding from taking acos out of its domain. The aim has to be of length
        // 1 for the angle to be right. A cone of 60 is at full strength up to 24 degrees.
        const float offAim = degrees(std::acos(clamp(-dot(direction, lamp.aim), -1, 1)));
        const float inCone = lamp.cone >= 180 ? 1 : smoothStep(lamp.cone, lamp.cone * 0.4f, offAim);
        const float facing = clamp01(0.35f + 0.65f * dot(normal, direction));
        light += asVector(lamp.color) * (reach * reach * inCone * facing);
    }
    return light * opennessAt(vertex);
}

RoomModel Interior::finish() {
    // Moves the collected shapes out, so finish() is for one call at the end. These three become
    // layers even when they are empty.
    surfaces_.push_back({std::move(plain_), {.shading = Shading::Unlit}});
    surfaces_.push_back({std::move(glowing_), {.shading = Shading::Unlit}, false});
    surfaces_.push_back({std::move(stage_), {.shading = Shading::VertexLit}});

    RoomModel model;
    for (auto& [shape, material, painted] : surfaces_) {
        if (painted)
            shape.paintBy([&](const Vertex& vertex) {
                const Vec3 light = lightAt(vertex);
                return vertex.color.unpacked() * Color{light.x, light.y, light.z};
            });
        model.layers.push_back(
            {std::make_shared<Mesh>(std::move(shape)), std::make_shared<Material>(material)});
    }
    return model;
}

} // namespace kickstand
