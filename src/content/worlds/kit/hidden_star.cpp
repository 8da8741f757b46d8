/*
 * Builds a prize from two meshes and a trigger sphere: a faceted star, and a column of light with
 * a ring at its foot. Both are drawn unlit and without fog, so that neither shade nor distance
 * dims them. All of it hangs on one child of `parent`, which is also what the caller gets back.
 */
#include "content/worlds/kit/hidden_star.h"

#include "modes/hidden_item.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr float kStarHeight = 1.7f;
constexpr float kReach = 2;
constexpr Color kGold = Color::hex(0xffc93c);

/// Its facets are painted light and dark, so it glitters in any light.
Shape star() {
    // Even corners reach 1.25 and odd ones 0.55, which makes five points. Corner 10 falls on
    // corner 0 again and closes the outline.
    constexpr int kCorners = 10;
    const auto corner = [](int index) {
        return angleAxis(360 * float(index) / kCorners, kForward) * kUp * (index % 2 ? 0.55f : 1.25f);
    };
    Shape face;
    for (int index = 0; index < kCorners; ++index)
        face.add(triangle(-0.32f * kForward, corner(index + 1), corner(index))
                     .paint(index % 2 ? Color::hex(0xf59a1c) : Color::hex(0xffe566)));
    return face.add(Shape(face).rotate(0, 180, 0)).move(kUp * kStarHeight);
}

Shape shaftOfLight() {
    // Opacity is set at the vertices: the ring at y = 5 gets 0.7, those at 3 and 34 get 0, and the
    // light fades both ways between them.
    Shape shaft =
        lathe({{0.2f, 3}, {0.55f, 5}, {0.8f, 34}}, {.sides = 8, .crease = 180}).paintBy([](const Vertex& at) {
            return kGold.withAlpha(at.position.y > 4 && at.position.y < 6 ? 0.7f : 0);
        });
    return shaft.add(lathe({{1.7f, 0.1f}, {1.7f, 1}}, {.sides = 16})
                         .paint(kGold.withAlpha(0.7f), kGold.withAlpha(0), 0.1f, 1)
                         .twoSided());
}

} // namespace

Object addHiddenItem(Object parent, int number, Vec3 ground) {
    const Object item = parent.addChild(joined("hidden item ", number), ground).setTag("hiddenitem");
    Assets& assets = parent.world().assets();
    const auto draw = [&](std::string_view name, Shape (*shape)(), Blending blending) {
        const auto material = [&] {
            return Material{.shading = Shading::Unlit, .blending = blending, .fogged = false};
        };
        item.add<MeshRenderer>(assets.get(name, shape), assets.get(name, material)).castsShadow = false;
    };
    draw("hidden star", star, Blending::Opaque);
    draw("shaft of light", shaftOfLight, Blending::Alpha);

    // Centred 1 m up, the sphere has a radius of about 1.73 m at ground level, close to the 1.7 m
    // ring of light.
    item.add<SphereCollider>(SphereColliderSettings{.radius = kReach, .centre = kUp, .trigger = true});
    hiddenitem& prize = item.add<hiddenitem>();
    prize.itemnumber = number;
    prize.pyorii = true;
    return item;
}

} // namespace kickstand
