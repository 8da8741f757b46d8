/*
 * Draws small scenes into an offscreen window and compares single pixels and draw counts. The
 * fixture ties window, renderer, world and camera together; place() adds a mesh, and pixelAt()
 * projects a world point and reads the captured picture there. Unlit materials keep colours exact,
 * so most checks ask for equality, while fog and lighting get a tolerance. Several tests draw once
 * before changing something, so that the renderer already holds its own copy of the old state.
 */
#include "platform/kit/mesh_kit.h"
#include "platform/kit/texture_kit.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

constexpr Vec2 kSize{160, 90};

MaterialPtr unlit(Color color, TexturePtr texture = {}) {
    return std::make_shared<Material>(
        Material{.color = color, .texture = texture, .shading = Shading::Unlit});
}

/// A camera at the origin, in a world that draws.
class Rendering : public testing::Test {
protected:
    MeshRenderer& place(const Mesh& mesh, MaterialPtr material, Vec3 position) {
        return world.create("thing", position).add<MeshRenderer>(std::make_shared<Mesh>(mesh), material);
    }

    // Captures a new picture on each call, so a change to the scene shows without a separate draw.
    // The point must lie on the screen, since its position is cut to whole pixels and used as an
    // index.
    Color32 pixelAt(Vec3 worldPoint) {
        const Vec3 point = camera.worldToScreenPoint(worldPoint);
        return world.graphics().captureScreen().at(int(point.x), int(point.y));
    }

    // The order of these members matters: the world is given a pointer to the renderer, so it is
    // built after it and destroyed before it, and the window outlasts both.
    Window window{{.size = kSize, .offscreen = true}};
    Renderer renderer;
    TestWorld world{{}, {.screenSize = kSize, .renderer = &renderer}};
    Camera& camera = world.create("camera").add<Camera>();
};

TEST_F(Rendering, ShowsFrontFacesNearestFirstAndCullsWhatIsOutOfSight) {
    world.draw();
    // What an empty scene costs, to be taken off the count below.
    const int skyCalls = renderer.stats().drawCalls;

    // The blue box is twice as large and twice as far away in the same direction, so it would
    // cover the same pixels if depth were ignored.
    place(box(Vec3(1)), unlit(colors::red), {2, 1, 5});
    place(box(Vec3(2)), unlit(colors::blue), {4, 2, 10});
    place(plane({4, 4}).rotate(90, 0, 0), unlit(colors::green), {1, 0.5f, 3}); // turned away
    place(box(Vec3(1)), unlit(colors::green), {0, 0, -5});
    place(box(Vec3(1)), unlit(colors::green), {0, 0, 20}).drawDistance = 10;

    EXPECT_EQ(world.graphics().captureScreen().at(111, 60),
              Color32(colors::red)); // right of and above the middle
    // Red, blue and the turned-away plane are submitted, the plane merely showing no faces. The
    // box behind the camera and the one at 20, beyond its draw distance of 10, cost no call.
    EXPECT_EQ(renderer.stats().drawCalls, skyCalls + 3);
}

TEST_F(Rendering, ThingsMeltIntoTheSkyBeforeAnyFarPlane) {
    const Vec3 direction = normalized({0, 0.1f, 1});
    // Read before the wall exists, so this is the bare sky in that direction.
    const Color32 sky = pixelAt(direction);
    const Object wall = place(box({30, 30, 0.1f}), unlit(colors::black), {}).object();
    // Two far planes show that the fade scales with the distance: at 0.15 of either, about 15 and
    // 83 units, the wall is still pure black, and at 0.99 it is nearly sky.
    for (float far : {99.0f, 555.0f}) {
        camera.farClip = far;
        wall.setPosition(direction * far * 0.99f);
        EXPECT_NEAR(pixelAt(direction).b, sky.b, 8);
        wall.setPosition(direction * far * 0.15f);
        EXPECT_EQ(pixelAt(direction), Color32(colors::black));
    }
}

TEST_F(Rendering, OnlyUltraHasShadowsAndEveryLevelIsExposedAlike) {
    Light& sun = world.create("sun").setEulerAngles({45, 90, 0}).add<Light>();
    sun.shadows = Shadows::Soft;
    const auto grey = std::make_shared<Material>(Material{.color = colors::grey, .gloss = 0.2f});
    place(plane({40, 40}), grey, {0, -3, 10});
    place(box(Vec3(2)), grey, {-2, -1, 8});
    // The light falls at 45 degrees towards +x. The box's upper right edge at x = -1, y = 0 throws
    // its shadow 3 units along to x = 2 on the floor, so 0.5 is shaded and 5 is not.
    const Vec3 behindBox{0.5f, -3, 8}, inTheOpen{5, -3, 8};

    const int lit = pixelAt(inTheOpen).g;
    // Low gets a stronger sun than the others, and the open floor must still come out within 16
    // levels of the first reading.
    for (Quality quality : {Quality::Low, Quality::High, Quality::Ultra}) {
        world.graphics().setQuality(quality);
        sun.intensity = quality == Quality::Low ? 2 : 1.3f;
        EXPECT_NEAR(pixelAt(inTheOpen).g, lit, 16);
        // The spot behind the box is more than 15 levels darker under Ultra and under no other
        // quality.
        EXPECT_EQ(pixelAt(behindBox).g < lit - 15, quality == Quality::Ultra);
    }
}

TEST_F(Rendering, FollowsChangedMeshesAndTextures) {
    // Starts behind the camera, so bounds remembered from the first draw would go on hiding the
    // box after it moves.
    const auto mesh = std::make_shared<Mesh>(box(Vec3(1)).move({0, 0, -5}));
    const auto texture = std::make_shared<Texture>(Texture{1, 1, {colors::red}});
    world.create("thing").add<MeshRenderer>(mesh, unlit(colors::white, texture));
    world.draw();

    mesh->vertices = box(Vec3(1)).move({0, 0, 5}).vertices;
    // The mesh is edited in place and its pointer stays the same; the version is what tells the
    // renderer that its copy is stale. The texture below works alike.
    ++mesh->version;
    EXPECT_EQ(pixelAt(kForward), Color32(colors::red));

    texture->at(0, 0) = colors::blue;
    ++texture->version;
    EXPECT_EQ(pixelAt(kForward), Color32(colors::blue));
}

TEST_F(Rendering, FreesAPaintedPictureOnceItHasACopyAndGoesOnShowingIt) {
    const auto painted = std::make_shared<Texture>(Painter(4, 2, colors::red).finish());
    const auto changeable = std::make_shared<Texture>(Texture{1, 1, {colors::blue}});
    place(box(Vec3(1)), unlit(colors::white, painted), {-1, 0, 5});
    place(box(Vec3(1)), unlit(colors::white, changeable), {1, 0, 5});
    world.draw();
    // The painted texture gives up its pixels after the first draw but keeps its size, while the
    // plain one keeps its pixels for later edits.
    EXPECT_TRUE(painted->pixels.empty());
    EXPECT_EQ(painted->width, 4);
    EXPECT_EQ(changeable->pixels.size(), 1u);

    // Drawn again with the pixels gone, so the picture has to come from the renderer's copy.
    world.draw();
    EXPECT_EQ(pixelAt({-1, 0, 5}), Color32(colors::red));
    EXPECT_EQ(pixelAt({1, 0, 5}), Color32(colors::blue));
}

TEST_F(Rendering, OverlayShowsARenderTextureWithinItsClip) {
    const TexturePtr map = makeRenderTexture(16, 16);
    // Mask 2 has bit 1 set, which selects layer 1: the map shows the green box, although the red
    // one stands nearer and fills the main view.
    world.create("map camera")
        .add<Camera>(CameraSettings{.orthographic = true, .layerMask = 2, .target = map});
    place(box(Vec3(20)), unlit(colors::green), {0, 0, 40}).object().setLayer(1);
    place(box(Vec3(20)), unlit(colors::red), {0, 0, 15});

    // The triangle reaches 500 along both axes and so covers the whole 160 by 90 screen; the clip
    // alone decides where the map shows.
    const Overlay overlay{.corners = {{{0, 0}}, {{0, 500}, {0, 1}}, {{500, 0}, {1, 0}}},
                          .indices = {0, 1, 2},
                          .batches = {{.texture = map, .clip = {0, 0, 80, 45}, .indexCount = 3}}};
    renderer.draw(world.graphics(), overlay, kSize);
    const Texture picture = renderer.readPixels();
    // The clip ends at 80 and 45, exclusive: 79, 44 is the last pixel inside, and one step either
    // way shows the scene again.
    EXPECT_EQ(picture.at(79, 44), Color32(colors::green));
    EXPECT_EQ(picture.at(80, 44), Color32(colors::red));
    EXPECT_EQ(picture.at(79, 45), Color32(colors::red));
}

} // namespace
} // namespace kickstand
