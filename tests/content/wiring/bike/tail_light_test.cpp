/*
 * Follows a tail light from the bike to the road. The first test rides a real wheelie until the
 * lamp breaks off, then checks the reward, the resting place and the clearing away. The second
 * uses a bare world to show that only ground directly under the lamp breaks it.
 */
#include "content/wiring/bike/tail_light.h"

#include "content/models/bike/bike_model.h"
#include "content/sounds/sound_objects.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"
#include "riding/spawn/popups.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

TEST(TailLight, AHighWheeliePutsTheMopedsLampOnTheRoadWhereItLiesUntilItIsCleared) {
    ProvingGround ride; // a moped, whose lamp sits on its mudguard
    ride.start();
    // Starting from no coins makes the later 200 the reward alone.
    ride.prefs().setInt(keys::coins, 0);
    const Object lamp = ride.find("TailLight");
    const Object ground = ride.find("tail light's ground");

    ride.play("hold Accel\nuntil bike:speed > 30 6\nhold Leanback\nuntil bike:wheelie > 60 5");
    // Past 60 degrees the lamp must still hang on the bike; it comes off only further up, beyond
    // 80.
    EXPECT_EQ(lamp.parent().name(), "MainBody2");
    ride.play("until pref:taillight == 1 3");
    EXPECT_GT(ride.bike().Wheelie, 80);
    EXPECT_EQ(lamp.parent().name(), "Bottom");
    EXPECT_EQ(ride.prefs().getInt(keys::coins), 200);
    EXPECT_EQ(ride.find("coinprefab(Clone)").get<Text>().text(), "200+ Tail to ground!");

    ride.play("release Leanback\nwait 1");
    // The bike rides on while the lamp stays behind, no longer moved by its old parent.
    EXPECT_GT(distance(lamp.position(), ride.find("mopo").position()), 5);
    EXPECT_NEAR(lamp.position().y, 0.05f, 0.03f); // on the asphalt
    ride.play("wait 1.1");
    // A handle to a destroyed object tests as false. The lamp and its ground are gone about two
    // seconds after the lean is released, but the stored mark remains.
    EXPECT_FALSE(lamp);
    EXPECT_FALSE(ground);
    EXPECT_EQ(ride.prefs().getInt("taillight"), 1);
}

TEST(TailLight, MeetsOnlyTheGroundRightBelowIt) {
    const struct {
        const char* what;
        bool road;
        bool breaks;
    } cases[] = {{"on a ramp's deck", true, true}, {"over a drop", false, false}};
    for (const auto& [what, road, breaks] : cases) {
        SCOPED_TRACE(what);
        TestWorld world;
        addSoundPlayer(world.scene(), "sound3");
        // The bare world gets just these pieces of a ride, among them a spawner with a minimal
        // coin popup.
        world.create("Bottom");
        world.create("Bottom2");
        world.create("Canvas").addChild("coins").add<Text>();
        world.create("bikespawn").add<bikespawn>().coinprefab = {"popup", [](Object popup) {
                                                                     popup.add<Text>();
                                                                     popup.addChild("icon").add<Image>();
                                                                     popup.add<coinprefab>();
                                                                 }};
        // The deck is 1 thick around y = 1.5, so its top is at 2, level with the bike's origin.
        if (road)
            world.create("deck", {0, 1.5f, 0}).add<BoxCollider>(BoxColliderSettings{.size = {4, 1, 4}});
        const Object bike = world.create("bike", {0, 2, 0});
        const Object lamp = bike.addChild("TailLight", {0, 0.5f, -0.9f});
        fitTailLight({.root = bike, .tailLight = lamp});
        world.runSeconds(0.2f);

        // Lowers the lamp from 0.5 to 0.01 above the level of the deck's top, as a steep wheelie
        // would.
        lamp.setLocalPosition({0, 0.01f, -0.9f});
        world.runSeconds(0.1f);
        EXPECT_EQ(world.prefs().getInt("taillight"), breaks);
        world.runSeconds(0.5f);
        // A lamp that broke off rests about 0.03 above the deck; one that did not is still at the
        // bike's 2 plus 0.01.
        EXPECT_NEAR(lamp.position().y, breaks ? 2.03f : 2.01f, 0.02f); // on the deck, or still on the bike
    }
}

} // namespace
} // namespace kickstand
