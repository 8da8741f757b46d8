/*
 * Checks cameras, materials, skinning and particles through the values they compute, without
 * reading any pixels. Each test builds a world, changes one thing and compares the result with
 * numbers that can be worked out by hand. The particle test alone lets time pass.
 */
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(Camera, ARayThroughAPointsPixelMeetsThePoint) {
    TestWorld world;
    const Object eye = world.create("camera", {1, 2, 3}).setEulerAngles({10, 40, 5});
    Camera& camera = eye.add<Camera>(CameraSettings{.lensShift = {-0.3f, 0.1f}});
    const Vec3 point{9, 1, 8};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The conversion to Vec2 drops the depth, so the ray is built from the pixel alone.
        const Ray ray = camera.screenPointToRay(Vec2(camera.worldToScreenPoint(point)));
        // Walking the ray for the point's distance ends on the point only if the direction is
        // right and has length one.
        EXPECT_TRUE(isNear(ray.origin + ray.direction * distance(ray.origin, point), point));
    }
}

TEST(MeshRenderer, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    TestWorld world;
    const auto paint = std::make_shared<Material>(Material{.name = "paint"});
    MeshRenderer& renderer = world.create("tank").add<MeshRenderer>(nullptr, paint);
    // Each round asks for the own material twice, and its name must still carry a single suffix.
    // The second round starts over from the shared paint, which has to be white still.
    for (int round = 0; round < 2; ++round) {
        renderer.setMaterial(paint);
        renderer.material().color = colors::red;
        EXPECT_EQ(renderer.material().name, "paint (Instance)");
        EXPECT_EQ(paint->color, colors::white);
    }
}

TEST(SkinnedMeshRenderer, VerticesFollowTheirBonesByWeight) {
    TestWorld world;
    const Object body = world.create("body", {5, 0, 0});
    const Object hip = body.addChild("hip"), knee = hip.addChild("knee", {0, 1, 0});
    const auto leg = std::make_shared<Mesh>(Mesh{.vertices = {{{0, 2, 0}}, {{0, 2, 0}}}});
    // The first vertex follows bone 1, the knee, alone; the second is shared equally by hip and
    // knee.
    const auto skin = std::make_shared<Skin>(Skin{{{.first = 1}, {0, 1, 0.5f}}});
    auto& renderer =
        body.add<SkinnedMeshRenderer>(leg, std::vector<MaterialPtr>(), skin, body, std::vector{hip, knee});

    knee.setLocalEulerAngles({90, 0, 0});
    const MeshPtr bent = renderer.appearance({}).mesh;
    // The vertex is one unit above the knee at {5, 1, 0}, and the quarter turn lays that unit
    // along z: {5, 1, 1}. The second vertex ends halfway between this and its unbent place {5, 2,
    // 0}.
    EXPECT_TRUE(isNear(bent->vertices[0].position, {5, 1, 1}));
    EXPECT_TRUE(isNear(bent->vertices[1].position, {5, 1.5f, 0.5f}));
}

TEST(ParticleSystem, FlowsAtItsRateAndABurstPlaysOutWithoutTouchingTheGamesDraws) {
    TestWorld world, untouched;
    auto& smoke = world.create("smoke").add<ParticleSystem>(ParticleSettings{.rate = 100, .variation = 0});
    auto& flame = world.create("flame").add<ParticleSystem>(
        ParticleSettings{.playsAtStart = false, .rate = 0, .burst = 8, .loops = false, .duration = 0.1f});
    EXPECT_FALSE(flame.isPlaying());

    flame.play();
    world.runSeconds(0.5f);
    // 100 particles a second for half a second, none of which may have expired yet.
    EXPECT_NEAR(smoke.particleCount(), 50, 1);
    EXPECT_EQ(flame.particleCount(), 8);
    // The burst lasted 0.1 seconds, but the system counts as playing while its particles live.
    EXPECT_TRUE(flame.isPlaying());

    smoke.emitting = false;
    world.runSeconds(1.1f);
    EXPECT_EQ(smoke.particleCount(), 0);
    // Switching off the emission does not stop the system, even with no particles left.
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_FALSE(flame.isPlaying());
    // Both worlds start with the same random sequence, so equal draws show that the particles took
    // none from the game's.
    EXPECT_EQ(world.random().real(0, 1), untouched.random().real(0, 1));
}

} // namespace
} // namespace kickstand
