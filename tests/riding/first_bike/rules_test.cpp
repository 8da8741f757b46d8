/*
 * Checks rules of the ride on bikes with a BikeControl: nitro, manual gears, the throttle setting,
 * what a touched object does, course ends and tyre marks. Tests that need a part, mode or level
 * write it to the preferences before they start the ride. They then work the controls by script
 * and read the outcome from the bike's fields, the screen texts or the preferences.
 */
#include "platform/render/mesh_renderer.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

namespace kickstand {
namespace {

TEST(FirstBike, NitroBurnsOnceAndTheNextBikeHasItAgain) {
    ProvingGround ground;
    ground.prefs().setInt(keys::partStage(PartSlot::Nos, 1), 1);
    ground.start();
    // The second tap comes while the first burn runs and must not prolong it: the bike is still
    // above 68 after 1.8 s, yet the button is gone 0.3 s later and the limit reads 60 again.
    ground.play("hold Accel\nwait 8\ntap nitrobutton\ntap nitrobutton\nwait 1.8\nexpect bike:speed > 68\n"
                "wait 0.3\nexpect onscreen:nitrobutton == 0");
    EXPECT_EQ(ground.bike().bikeSetting.LimitForwardSpeed, 60);

    ground.bike().kaataa();
    ground.play("release Accel\nwait 1\ntap restart\nwait 1.5\ntap nitrobutton");
    EXPECT_TRUE(ground.bike().nos);
}

TEST(FirstBike, TheManualBoxStartsInNeutralAndTheClutchLaunches) {
    ProvingGround ground;
    ground.prefs().setInt(keys::expertMode, 1);
    ground.start();
    // Full throttle must give nothing in neutral, and nothing in gear while the clutch is held;
    // letting the clutch go then has a tenth of a second to bring the speed above 12.
    ground.play("hold Accel\nwait 1\nexpect bike:speed < 1\nhold clutch\ntap \"gear up\"\nwait 1\n"
                "expect bike:speed < 1\nrelease clutch\nwait 0.1\nexpect bike:speed > 12");
    EXPECT_TRUE(ground.bike().suttaa);
    // Five seconds at full throttle must not shift up by themselves, and of two taps in quick
    // succession only one may count, which leaves gear 2 and not 3.
    ground.play("wait 5\nexpect bike:gear == 1\ntap \"gear up\"\ntap \"gear up\"\nexpect bike:gear == 2");
}

TEST(FirstBike, TheThrottleModeReachesTheBikeThatIsRiding) {
    ProvingGround ground;
    ground.start();
    ASSERT_FALSE(ground.bike().sliderison);
    // The change is made from the pause menu in the middle of a ride, so it has to reach the bike
    // already there. Tapping the entry while it reads Button sets the flag, and tapping it while
    // it reads Slider clears it.
    ground.play("wait 0.5\ntap pause\ntap \"Throttle: Button\"\ntap resume\nwait 0.2");
    EXPECT_TRUE(ground.bike().sliderison);
    ground.play("tap pause\ntap \"Throttle: Slider\"\ntap resume\nwait 0.2");
    EXPECT_FALSE(ground.bike().sliderison);
}

TEST(FirstBike, LeaningBackLowersAnEndoWhicheverWayThePhoneIsTilted) {
    for (const char* tilt : {"tilt -0.4", "tilt 0.4"}) {
        SCOPED_TRACE(tilt);
        ProvingGround ground;
        ground.start();
        ground.play("hold Accel\nuntil bike:speed > 54 8\nrelease Accel\nhold Leanforward\nhold Brake\n"
                    "until bike:endo > 25 3\nrelease Brake\nrelease Leanforward");
        const float endo = ground.bike().Endo;
        // The endo is compared after only 0.2 s, so for both tilts the nose has to start down at
        // once, not just end up level some time later.
        ground.play(joined(tilt, "\nhold Leanback\nhold Accel\nwait 0.2"));
        EXPECT_LT(ground.bike().Endo, endo);
        EXPECT_FALSE(ground.bike().crash);
    }
}

TEST(FirstBike, AWheelieBarPutsOffTheCrashByTwoSeconds) {
    ProvingGround ground;
    ground.prefs().setInt(keys::partStage(PartSlot::WheelieBar, 1), 1);
    ground.start();
    // Together the two waits pin the delay down: no crash 1.9 s after passing 100 degrees, but one
    // before 2.1 s.
    ground.play("hold Accel\nhold Leanback\nuntil bike:wheelie > 100 10\nwait 1.9\nexpect bike:crashed == 0\n"
                "until bike:crashed == 1 0.2");
}

TEST(FirstBike, WhatItTouchesActsByItsTag) {
    struct Case {
        const char* tag;
        bool trigger;
        float distance; ///< The further, the faster the bike arrives.
        bool wheelie;
        bool crashes;
        int coins;
    };
    ProvingGround ground;
    // Pairs of cases isolate one cause each. A solid car is harmless from 4 m and a crash from 40
    // m, while an untagged block at 40 m does nothing, so speed alone is not enough. Lava needs no
    // speed, and the car trigger pays its 200 only on a wheelie.
    for (const Case& each : {Case{"car", false, 4, false, false, 0},
                             {"car", false, 40, false, true, 0},
                             {"Untagged", false, 40, false, false, 0},
                             {"Humans", false, 40, false, false, 100},
                             {"lava", false, 4, false, true, 0},
                             {"este", true, 4, false, true, 0},
                             {"car", true, 14, false, false, 0},
                             {"car", true, 14, true, false, 200}}) {
        SCOPED_TRACE(joined(each.tag, " at ", int(each.distance)));
        ground.start();
        // The ground serves all the cases, so coins earned in an earlier one would otherwise be
        // counted here.
        ground.prefs().setInt(keys::coins, 0);
        ground.addBlock(each.tag, {each.distance, 0, 0}, {1, 2, 4}, each.trigger);
        ground.play(each.wheelie ? "hold Leanback\nhold Accel" : "hold Accel");
        // The bike's position stays short of the block it touches, hence the 1.6: for a block at 4
        // the wait ends past x = 2.4.
        EXPECT_TRUE(
            ground.runUntil([&] { return ground.bike().object().position().x > each.distance - 1.6f; }, 9));
        ground.runSeconds(0.2f);
        EXPECT_EQ(ground.bike().crash, each.crashes);
        EXPECT_EQ(ground.prefs().getInt(keys::coins), each.coins);
        ground.play("release Accel");
    }
}

TEST(FirstBike, ACourseEndsAtItsFinishAndItsLaterRoundsHaveLava) {
    ProvingGround ground;
    ground.prefs().setInt(keys::courseLevel, 3);
    ground.prefs().setInt(keys::highestCourseLevel, 3);
    ground.start(SceneIndex::Course);
    // Accel is still held during the two seconds after the finish, so staying below x = 61 shows
    // that the course stopped the bike. Both preferences go from 3 to 4 because the level ridden
    // was also the highest.
    ground.play("hold Accel\nuntil text:menutextia1 == \"Level Complete!\" 10\nwait 2\nexpect x:mopo < 61\n"
                "expect pref:haasterata == 4\nexpect pref:maxhaasterata == 4\nrelease Accel");

    ground.prefs().setInt(keys::courseLevel, 28);
    ground.start(SceneIndex::Course);
    ground.play("hold Accel\nuntil bike:crashed == 1 10\nexpect x:mopo < 20\n"
                "expect text:menutextia1 == \"Wheelie over lava\"");
}

TEST(FirstBike, TheWheelieTrackHoldsBackABikeOnTwoWheels) {
    ProvingGround ground;
    ground.start(SceneIndex::WheelieTrack);
    // The same throttle that stays under 22 for six seconds with both wheels down must pass 25
    // once the bike leans back.
    ground.play("hold Accel\nwait 6\nexpect bike:speed < 22\nexpect \"text:current wheelie\" has penalty\n"
                "hold Leanback\nuntil bike:speed > 25 4");
}

TEST(FirstBike, ADriftLeavesOneStripOfRubberThatEndsInTheAir) {
    ProvingGround ground;
    ground.start();
    ground.play("hold Accel\nwait 4\ntilt 1\ntap Brake\nwait 1\nmove mopo 200 1 0\nwait 2");
    const std::vector<Vertex>& corners = ground.find("Skidmarks").get<MeshRenderer>().mesh()->vertices;
    // Without this minimum the loop below would pass on an empty mesh. Each piece of rubber has
    // four corners.
    ASSERT_GT(corners.size(), 4 * 80u);
    // The bike was moved away in the middle of its drift, so a piece joining the old place to the
    // new one would have corners many metres apart.
    for (std::size_t i = 0; i < corners.size(); i += 4)
        ASSERT_LT(distance(corners[i].position, corners[i + 2].position), 1);
}

} // namespace
} // namespace kickstand
