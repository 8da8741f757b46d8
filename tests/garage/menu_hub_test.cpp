/*
 * Checks the windows that lead from the garage to a ride, and the pause menu, expert setting and
 * achievements that go with them. Ride cards and challenges are tapped as a player would, and the
 * outcome is read from the current scene and the stored preferences. Those preferences outlive a
 * scene change, which lets one world run many rides in a row but also makes the order of some
 * cases matter.
 */
#include "garage/menu_hub.h"
#include "garage/menus/achievements.h"
#include "garage/model_record.h"
#include "garage/ride_buttons.h"
#include "garage/test_garage.h"

namespace kickstand {
namespace {

TEST(MenuHubLong, EveryRideCardStartsItsRideWithTheInstalledStats) {
    struct Case {
        std::string_view taps;
        int scene, ride;
        std::string_view flag = "";
        int flagValue = 0;
        bool wears = false;
    };
    // The order counts. The card "rideagain" repeats the highway ride just before it, and
    // "drifttrack" and "trafficroad" must clear a flag that an earlier card set to 1.
    const Case cases[] = {
        {"freeride", 1, 999},
        {"dailyevent", 1, 0, "dailyevent", 1},
        {"townride", 1, 0, "trafficoff", 1},
        {"highway", 1, 1001, "", 0, true},
        {"rideagain", 1, 1001},
        {"drifttrack", 3, 5, "trafficoff", 0},
        {"circuit", 2, 2},
        {"jumppark", 2, 3},
        {"wheelietrack", 6, 3},
        {"endlessroad", 7, 7},
        {"rushhour", 10, 10, "intense", 1},
        {"trafficroad", 10, 10, "intense", 0},
        {"course\n tap pluslevel\n tap pluslevel\n tap startcourse", 13, 13, "haasterata", 1},
        {"challenges\n tap \"page 3\"\n tap \"challenge 1\"", 1, 101, "", 0, true},
    };
    TestGarage world;
    // With 1 as the highest level, the second tap on "pluslevel" in the course case must not go
    // beyond it.
    world.prefs().setInt(keys::highestCourseLevel, 1);
    for (const Case& ride : cases) {
        SCOPED_TRACE(ride.taps);
        // Gives back an unworn bike: the highway ride takes 5 off the tyres, and the next case
        // expects 100 again.
        world.own(2);
        world.enter();
        auto& record = world.garage().displayBike().get<rendertiedot>();
        const int stockSpeed = record.speed;
        record.boughtmotor = 4; // a preview that was never confirmed
        // The speed check below fails if the start of a ride keeps the stats of this preview
        // instead of those of the installed parts.
        record.paivitamopontunet();

        world.play(joined("tap gotoplay\n tap ", ride.taps));
        EXPECT_EQ(world.sceneIndex(), ride.scene);
        EXPECT_EQ(world.prefs().getInt(keys::ride), ride.ride);
        EXPECT_EQ(world.prefs().getInt(ride.flag), ride.flagValue);
        EXPECT_EQ(world.prefs().getInt(keys::selectedModel), 2);
        EXPECT_EQ(world.prefs().getInt(keys::statSpeed), stockSpeed);
        EXPECT_EQ(world.prefs().getInt("partcondition2"), ride.wears ? 95 : 100);
    }
}

TEST(MenuHub, APageOpensItsFirstWonAndOpenedChallenges) {
    TestGarage world;
    world.own(1);
    world.prefs().setInt(keys::challengeWon(53), 1);
    world.prefs().setInt(keys::challengeOpen(54), 1);
    world.enter();
    // The list is opened twice, so rows left over from the first time would show up in the exact
    // comparison below. A page has 50 challenges: row 1 is 51 on page 2 and 101 on page 3.
    world.play("tap gotoplay\n tap challenges\n key Escape\n tap challenges\n tap \"page 2\"");

    std::vector<int> open;
    for (const startchallenge* row : world.find("challenge list").getAllBelow<startchallenge>())
        if (row->unlocked)
            open.push_back(row->challengenumber);
    // 51 is open as the first of its page, 53 because it was won and 54 because it was opened.
    EXPECT_EQ(open, std::vector({51, 53, 54}));

    // Row 2 is challenge 52, which is locked, so the click must not leave the garage.
    world.find("challenge 2").get<startchallenge>().click();
    EXPECT_EQ(world.sceneIndex(), SceneIndex::Garage);
    world.play("tap \"challenge 4\"\n expect pref:maa == 54");
}

TEST(MenuHub, PauseStopsOnlyOfflineRidesAndKeepsAMutedGameMuted) {
    TestGarage world;
    world.prefs().setInt(keys::muted, 1);
    for (int scene : {1, 5, 6, 8, 12}) {
        SCOPED_TRACE(scene);
        world.loadScene(scene);
        const Object menu = world.create("gamemenu", kWindowAside);
        auto& hub = menu.add<showoptions2>(HubCase::Pause);
        hub.showopti();
        EXPECT_TRUE(isNear(menu.localPosition(), kWindowOpen));
        // Scenes 1 and 6 stand still while paused; in 5, 8 and 12 time has to run on.
        world.play(scene == 1 || scene == 6 ? "expect timescale == 0" : "expect timescale == 1");
        hub.hideoptions();
        world.play(scene == 1 ? "expect timescale == 1\n expect volume == 0" : "expect timescale == 1");
    }
}

TEST(ExpertMode, KeepsTheGearButtonOnlyForABikeWithGears) {
    // Both conditions must hold: model 5 has gears and model 23 has none, so expert mode alone
    // does not keep the button.
    for (const auto& [expert, model, kept] : {std::tuple{1, 5, true}, {0, 5, false}, {1, 23, false}}) {
        TestWorld world;
        world.prefs().setInt(keys::expertMode, expert);
        world.prefs().setInt(keys::selectedModel, model);
        const Object button = world.create("gearbutton");
        world.create("settings").add<expertmodee>();
        world.frame();
        // The handle turns false once its object is destroyed.
        EXPECT_EQ(bool(button), kept);
    }
}

TEST(Achievements, ShowProgressAndPayOnceWhenReached) {
    TestGarage world;
    world.own(1, 9990);
    world.prefs().setFloat(keys::wheelieRecord, 999);
    world.prefs().setFloat(keys::totalWheelies, 2.54f);
    world.prefs().setInt(keys::lapsDone, 7);
    world.enter();
    world.play("tap openachievements");
    // The numbers cover the ways a value is written: 2.54 is cut to one decimal, an absent record
    // leaves the front empty, and 7 laps show as 5/5 where 5 are enough but as 7/20 in the next
    // achievement.
    const std::pair<int, std::string_view> kProgress[] = {
        {1, "999/1000"}, {5, "/100"}, {9, "1/1"}, {10, "2.5/10"}, {13, "0/50"}, {43, "5/5"}, {44, "7/20"}};
    for (const auto& [number, text] : kProgress)
        EXPECT_EQ(world.text(joined("progress ", number)), text);

    world.play("tap \"claim 43\"");
    EXPECT_EQ(world.text("coins"), "59 990");
    // Neither call may pay: number 1 stands at 999 of 1000, and number 43 has just been claimed
    // for 50 000.
    for (int number : {1, 43})
        world.find(joined("achievement ", number)).get<achi>().take();
    EXPECT_EQ(world.prefs().getInt(keys::coins), 59'990);
    EXPECT_FALSE(Achievement::isClaimed(world.prefs(), 1));
}

} // namespace
} // namespace kickstand
