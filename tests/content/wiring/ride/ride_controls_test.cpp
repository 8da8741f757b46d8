/*
 * Rides one bike over an open field with scripted presses and checks what the clutch, gears, lean
 * button, nitro, restart and touch pads do to it. The field is an extra scene on top of the game's
 * own content. Preferences have to be written before startRide() loads that scene, so the fixture
 * sets the stats in its constructor and tests add theirs first. A held control stays held from one
 * driver.run() to the next until it is released.
 */
#include "content/game_content.h"
#include "content/worlds/ride_scene.h"
#include "drive/driver.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

constexpr int kField = 99;
constexpr int kModel = 1;

Content fieldContent() {
    Content content = gameContent();
    content.addScene(kField, "field", [](Scene& scene) {
        // The box is 2 high and centred at y -1, so its top lies at 0, just under the spawn points
        // at 0.2.
        scene.create("ground", {0, -1, 0})
            .setTag("Street")
            .add<BoxCollider>(BoxColliderSettings{.size = {2000, 2, 2000}});
        buildRide(scene, {.spawnPoints = {Vec3(0, 0.2f, 0), Vec3(50, 0.2f, 0), Vec3(100, 0.2f, 0)}});
    });
    return content;
}

class RideControlsTest : public testing::Test {
protected:
    RideControlsTest() {
        Prefs& prefs = world.prefs();
        prefs.setInt(keys::selectedModel, kModel);
        prefs.setInt(keys::statSpeed, 120);
        prefs.setInt(keys::statAcceleration, 60);
        prefs.setInt(keys::statWheelie, 30);
        prefs.setInt(keys::statGrip, 90);
    }

    void startRide() { driver.run("scene field\n wait 1.5"); }
    // Looks the bike up at each call, because a restart replaces it and a kept reference would go
    // stale.
    BikeControl& bike() { return world.find("mopo").get<BikeControl>(); }

    TestWorld world{fieldContent()};
    drive::Driver driver{world};
};

TEST_F(RideControlsTest, TheClutchHoldsNeutralAndLaunchesUnlessAPauseTookIt) {
    startRide();
    driver.run("hold clutch\n hold Accel\n wait 1.5\n expect bike:speed < 1\n expect text:Gear == N");
    // Both controls are let go while the game is paused, so that release must neither launch the
    // bike after the resume nor leave it in neutral.
    driver.run("tap pause\n release clutch\n release Accel\n tap resume\n wait 0.2\n expect bike:speed < 1");
    EXPECT_FALSE(bike().NeutralGear);

    driver.run("hold clutch\n hold Accel\n wait 1.5\n release clutch\n until bike:speed > 10 1");
    EXPECT_TRUE(bike().suttaa);
}

TEST_F(RideControlsTest, TheLeanButtonLiftsTheFrontOnlyWhileHeld) {
    startRide();
    driver.run("hold Accel\n until bike:speed > 40 10\n hold Leanback\n until bike:wheelie > 20 3");
    driver.run("expect onscreen:wheelieslider == 1\n release Leanback\n until bike:wheelie == 0 2");
    driver.run("wait 0.1\n expect onscreen:wheelieslider == 0\n expect text:coins > 0");
}

TEST_F(RideControlsTest, TheManualBoxLeavesNeutralUpwardsAndShiftsBehindTheClutch) {
    world.prefs().setInt(keys::expertMode, 1);
    startRide();
    // The gear text reads N while the clutch is held, so the shift made with E shows only after
    // the release, as 2.
    driver.run(R"(hold Accel
        tap clutch
        wait 1
        expect bike:speed < 1
        tap "gear up"
        until bike:speed > 15 5
        wait 2
        expect text:Gear == 1
        hold clutch
        key E
        expect text:Gear == N
        release clutch
        expect text:Gear == 2)");
}

TEST_F(RideControlsTest, ARestartBringsEverythingBackForTheNewBike) {
    world.prefs().setInt(keys::partStage(PartSlot::Nos, kModel), 1);
    startRide();
    // The second pass rides the bike that the restart made, after the first has used up its nitro
    // and crashed it.
    for (int ride = 0; ride < 2; ++ride) {
        const float limit = bike().bikeSetting.LimitForwardSpeed;
        EXPECT_EQ(world.find("Fill Image").get<Image>().fillAmount, 1);
        driver.run(
            "hold Accel\n tap nitrobutton\n wait 0.5\n tap nitrobutton\n until onscreen:nitrobutton == 0 3");
        EXPECT_EQ(bike().bikeSetting.LimitForwardSpeed, limit);

        bike().kaataa();
        driver.run("wait 0.1\n expect text:menutextia1 == Wipeout!\n expect onscreen:resume == 0");
        // The throttle is still held from the nitro step; letting it go before the restart keeps
        // the new ride from starting under power.
        driver.run("until bike:speed < 5 20\n release Accel\n tap Restart\n wait 1.5");
        driver.run("tap pause\n expect text:menutextia1 == Paused\n tap Resume");
    }
}

TEST_F(RideControlsTest, ATouchScreenWithoutASensorSteersWithPads) {
    startRide();
    driver.run("expect exists:\"steering pads\" == 0");
    // The switch comes in the middle of a ride, so the pads have to appear without a reload.
    world.input().usesTouchScreen = true;
    driver.run(
        "wait 0.1\n expect exists:key == 0\n hold Accel\n hold \"steer left\"\n wait 3\n expect z:mopo > 2");
}

} // namespace
} // namespace kickstand
