/*
 * Makes a translucent bike with its rider as a single unlit mesh. The machine and the rider are
 * modelled in the same space, merged and then coloured by the direction of their surfaces. The
 * template adds a renderer to its root and no collider or body, so the ghost takes no part in
 * physics.
 */
#include "content/models/vehicles/ghost_bike.h"

#include "platform/kit/mesh_kit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"

namespace kickstand {
namespace {

constexpr Facets kRound{.sides = 7, .crease = 80};
constexpr float kOutOfTheEyes = 1; ///< Any nearer to the camera, it would fill the view.

Shape machine() {
    Shape shape = rod({0.09f, 0.31f, 0.7f}, {0.09f, 0.98f, 0.42f}, 0.03f, kRound);
    shape.add(rod({0.1f, 0.31f, -0.7f}, {0.1f, 0.4f, -0.1f}, 0.035f, kRound));
    // Mirrored here, while the shape holds just the parts of one side. The wheels, engine and seat
    // added below lie on the middle plane and would be doubled.
    shape.add(rod({0, 1, 0.42f}, {0.36f, 1.03f, 0.36f}, 0.02f, kRound)).mirror();
    for (float z : {-0.7f, 0.7f})
        shape.add(torus(0.25f, 0.065f, {.sides = 14, .crease = 80}).rotate(0, 0, 90).move({0, 0.31f, z}));
    shape.add(bevelledBox({0.28f, 0.34f, 0.5f}, 0.07f).move({0, 0.45f, 0.05f}));
    return shape.add(taperedTube({{0, 0.92f, -0.92f}, {0, 0.76f, -0.35f}, {0, 0.82f, 0.15f}, {0, 0.9f, 0.6f}},
                                 {0.04f, 0.13f, 0.18f, 0.08f}, kRound));
}

Shape rider() {
    // These joints are in the machine's coordinates. The hand lies on the handlebar, which ends at
    // {0.36, 1.03, 0.36}, so moving the bar means moving the hand too.
    constexpr Vec3 kHip{0.1f, 0.95f, -0.3f}, kKnee{0.23f, 0.78f, 0.1f}, kAnkle{0.21f, 0.38f, -0.12f};
    constexpr Vec3 kShoulder{0.2f, 1.37f, -0.04f}, kElbow{0.33f, 1.15f, 0.1f}, kHand{0.32f, 1.04f, 0.37f};
    Shape shape = taperedTube({kHip, kKnee, kAnkle}, {0.1f, 0.075f, 0.055f}, kRound);
    shape.add(taperedTube({kShoulder, kElbow, kHand}, {0.065f, 0.05f, 0.04f}, kRound)).mirror();
    // The trunk is centred on x = 0, so the scale widens it without shifting it.
    shape.add(taperedTube({{0, 0.88f, -0.34f}, {0, 1.12f, -0.22f}, {0, 1.36f, -0.06f}, {0, 1.46f, 0.01f}},
                          {0.13f, 0.12f, 0.16f, 0.05f}, kRound)
                  .scale({1.35f, 1, 1}));
    return shape.add(sphere(0.15f, {.sides = 10}).move({0, 1.57f, 0.07f}));
}

Shape ghostShape() {
    return machine().add(rider()).paintBy([](const Vertex& vertex) {
        // Maps the normal's y from -1..1 to 0..1: undersides are blue, tops nearly white and
        // upright faces halfway. Unlit shading gives no relief of its own, so this is what makes
        // the form readable.
        return lerp(Color::hex(0x1f9fff), Color::hex(0xd8fbff), 0.5f + 0.5f * vertex.normal.y);
    });
}

Material ghostMaterial() {
    return {.color = colors::white.withAlpha(0.5f), .shading = Shading::Unlit, .blending = Blending::Alpha};
}

} // namespace

Template ghostBikeTemplate() {
    return {"ghost", [](Object root) {
                Assets& assets = root.world().assets();
                root.add<MeshRenderer>(assets.get("ghost", ghostShape), assets.get("ghost", ghostMaterial))
                    .hiddenWithin = kOutOfTheEyes;
            }};
}

} // namespace kickstand
