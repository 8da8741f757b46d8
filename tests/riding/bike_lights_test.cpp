/*
 * Builds small scenes by hand and steps them through simulated time to check the blinking pair of
 * lights and the lamp that breaks off a bike. Preferences are set before the scene runs, and the
 * results are read from which objects can be found, from the texts and from the stored numbers.
 * The times between checks add up, so changing one run shifts the checks after it.
 */
#include "riding/bike_lights.h"

#include "content/sounds/sound_objects.h"
#include "platform/physics2d/body2d.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"
#include "riding/spawn/popups.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(BlinkingLights, BlinkInTheGarageAndAtUltraAndAreOffOtherwise) {
    const struct {
        int scene, graphics;
        // The garage blinks even at graphics level 0, while the town needs level 2 and stays dark
        // at 1.
        bool blinks;
    } cases[] = {{SceneIndex::Garage, 0, true}, {SceneIndex::Town, 2, true}, {SceneIndex::Town, 1, false}};
    for (const auto& [index, graphics, blinks] : cases) {
        Content content;
        content.addScene(index, "lights", [](Scene& scene) {
            const Object bar = scene.create("bar");
            bar.addChild("red");
            bar.addChild("blue");
            bar.add<valot>();
        });
        TestWorld world(content);
        world.prefs().setInt(keys::graphicsLevel, graphics);
        world.loadScene(index);
        const auto lit = [&] { return std::pair(bool(world.tryFind("red")), bool(world.tryFind("blue"))); };

        // Where the lights blink, both are lit at 0.6 s, only blue at 0.65 s and only red at 1.27
        // s, so the two keep different rhythms. Where they do not, neither is lit at any of the
        // three.
        world.runSeconds(0.6f);
        EXPECT_EQ(lit(), std::pair(blinks, blinks));
        world.runSeconds(0.05f);
        EXPECT_EQ(lit(), std::pair(false, blinks));
        world.runSeconds(0.62f);
        EXPECT_EQ(lit(), std::pair(blinks, false));
    }
}

TEST(TailLight, BreaksOffOnTheGroundPaysOnceAndIsClearedAway) {
    TestWorld world;
    world.prefs().setInt(keys::ride, 8);
    world.prefs().setInt(keys::coins, 900);
    addSoundPlayer(world.scene(), "sound3");
    world.create("Bottom2");
    world.create("Canvas").addChild("coins").add<Text>();
    // The popup is a template that is built when it is spawned, which is why the test later looks
    // for it as "popup(Clone)".
    world.create("bikespawn").add<bikespawn>().coinprefab = {"popup", [](Object popup) {
                                                                 popup.add<Text>();
                                                                 popup.addChild("icon").add<Image>();
                                                                 popup.add<coinprefab>();
                                                             }};
    world.create("road").setTag("maa").add<BoxCollider2D>(BoxCollider2DSettings{.size = {20, 1}});
    // The lamp starts at height 3, well clear of the road, so the first run shows that a lamp
    // still hanging on its bike pays nothing.
    const Object lamp = world.create("bike").addChild("lamp", {0, 3, 0});
    lamp.add<Body2D>(Body2DSettings{.kinematic = true});
    lamp.add<BoxCollider2D>(BoxCollider2DSettings{.size = Vec2(0.2f), .trigger = true});
    lamp.add<taillight>();
    world.runSeconds(0.2f);
    EXPECT_EQ(world.prefs().getInt(keys::coins), 900);

    // The road's top is at 0.5 and the lamp reaches 0.1 below its centre, so at 0.55 its lower
    // edge is at 0.45 and the two overlap.
    lamp.setPosition({0, 0.55f, 0});
    world.runSeconds(0.2f);
    EXPECT_EQ(lamp.parent().name(), "Bottom2");
    EXPECT_EQ(world.find("coins").get<Text>().text(), "1100");
    EXPECT_EQ(world.find("popup(Clone)").get<Text>().text(), "200+ Tail to ground!");

    world.runSeconds(1.7f);
    // The lamp is still there 1.9 s after the move and gone at 2.1 s. The coins must stay at 1100
    // after lying on the road all that time, so the 200 was paid once.
    EXPECT_TRUE(lamp);
    world.runSeconds(0.2f);
    EXPECT_FALSE(lamp);
    EXPECT_EQ(world.prefs().getInt(keys::coins), 1100);
    EXPECT_EQ(world.prefs().getInt("taillight"), 1);
}

} // namespace
} // namespace kickstand
