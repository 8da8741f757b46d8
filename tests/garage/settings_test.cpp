/*
 * Checks that the graphics setting reaches the camera, the lights, the shadows and the caption.
 * Each test registers a small scene with one object of every kind that the setting changes, then
 * presses the button through its change method. The new level is applied a little later and not
 * within the call, so the tests let 0.4 seconds pass before they look.
 */
#include "garage/settings.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "shared/keys.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

void buildLitScene(Scene& scene) {
    scene.create("Main Camera").add<Camera>();
    const Object sun = scene.create("Directional Light");
    sun.add<Light>();
    sun.addChild("fill");
    // The spot drawn under things in place of a real shadow is recognised by this tag.
    scene.create("blob").setTag("varjo").add<SpriteRenderer>();
    scene.create("graphicstext").add<Text>();
    scene.create("button").add<shadowsettings>();
}

TEST(GraphicsSetting, StepsRoundFromAnUnknownLevel) {
    struct Level {
        const char* caption;
        Quality quality;
        // The first distance is for scene 1 and the second for scene 10, picked below by using the
        // comparison as an index.
        float farClip[2];
    };
    constexpr Level kSteps[] = {{"Graphics:\nLow", Quality::Low, {150, 99}},
                                {"Graphics:\nHigh", Quality::High, {252, 155}},
                                {"Graphics:\nUltra", Quality::Ultra, {555, 255}},
                                {"Graphics:\nLow", Quality::Low, {150, 99}}};
    for (int scene : {1, 10}) {
        Content content;
        content.addScene(scene, "ride", buildLitScene);
        TestWorld world(content);
        // 5 is none of the three levels; the first step expects it to count as Low.
        world.prefs().setInt(keys::graphicsLevel, 5);
        world.loadScene(scene);
        for (const Level& level : kSteps) {
            world.runSeconds(0.4f);
            const bool ultra = level.quality == Quality::Ultra;
            EXPECT_EQ(world.find("graphicstext").get<Text>().text(), level.caption);
            EXPECT_EQ(world.graphics().quality(), level.quality);
            EXPECT_EQ(world.find("Main Camera").get<Camera>().farClip, level.farClip[scene == 10]);
            EXPECT_EQ(world.find("Directional Light").get<Light>().shadows == Shadows::Soft, ultra);
            // Spot and soft shadows exclude each other: the spot goes away at Ultra, where the sun
            // casts real ones.
            EXPECT_EQ(world.find("blob").get<SpriteRenderer>().enabled(), !ultra);
            EXPECT_EQ(bool(world.tryFind("fill")), level.quality != Quality::Low);
            world.find("button").get<shadowsettings>().change();
        }
    }
}

TEST(GraphicsSetting, AppliesALevelChosenJustBeforeItsMenuCloses) {
    Content content;
    content.addScene(1, "ride", [](Scene& scene) {
        buildLitScene(scene);
        const Object menu = scene.create("menu");
        // Button and caption go under the menu, so closing it switches both off.
        scene.find("button").setParent(menu);
        scene.find("graphicstext").setParent(menu);
    });
    TestWorld world(content);
    world.loadScene(1);
    world.runSeconds(0.4f);
    const Object menu = world.find("menu");
    world.find("button").get<shadowsettings>().change();
    // Closed in the same frame as the press, before the delay is over. The level must still
    // arrive, and the caption must be right when the menu opens again.
    menu.setActive(false);
    world.runSeconds(0.4f);
    EXPECT_EQ(world.graphics().quality(), Quality::High);
    menu.setActive(true);
    EXPECT_EQ(world.find("graphicstext").get<Text>().text(), "Graphics:\nHigh");
}

} // namespace
} // namespace kickstand
