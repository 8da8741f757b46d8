#include "riding/second_bike/rider_input.h"

#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/cam_switcher.h"
#include "riding/second_bike/control_hub.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kMotocross = 9;

/// A ride of the motocross bike in the stick park, or in another scene.
struct SecondBikeControls : testing::Test {
    TestWorld world{gameContent()};
    drive::Driver driver{world};
    long nextFinger = 1;

    void ride(int scene = SceneIndex::StickPark) {
        world.prefs().setInt(keys::selectedModel, kMotocross);
        world.loadScene(scene);
        world.runSeconds(1.5f);
    }

    controlHub& hub() { return world.find("gameScenario").get<controlHub>(); }
    BikeController& bike() { return world.find("mopo").get<BikeController>(); }

    /// A screen point at a share of the way from a stick's middle to its edge, each way.
    Vec2 onStick(std::string_view stick, Vec2 share) {
        const Image& background = world.find(stick).child("Stick").get<Image>();
        const Rect rect = background.screenRect();
        return rect.centre() + share * Vec2(rect.width, rect.height) / 2.0f;
    }

    long press(Vec2 point) {
        world.input().reportFinger(nextFinger, point, true);
        world.runFrames(1);
        return nextFinger++;
    }
    void move(long finger, Vec2 point) {
        world.input().reportFinger(finger, point, true);
        world.runFrames(1);
    }
    void lift(long finger, Vec2 point) {
        world.input().reportFinger(finger, point, false);
        world.runFrames(1);
    }
    void key(Key key, bool down) {
        world.input().reportKey(key, down);
        world.runFrames(1);
    }
};

TEST_F(SecondBikeControls, TheRightStickRidesTheLeftShiftsTheWeightAndAnyReleaseClearsBoth) {
    ride();
    const Vec2 rightTop = onStick("right stick", {0, 0.98f});
    const long right = press(rightTop);
    move(right, onStick("right stick", {1, 2})); // past the rim, so cut to the edge
    EXPECT_NEAR(hub().Vertical, 0.894f, 0.02f);
    EXPECT_NEAR(hub().Horizontal, 0.447f, 0.02f);
    const Object knob = world.find("right stick").child("Stick").child(0);
    EXPECT_GT(knob.localPosition().y, 100);

    move(right, rightTop);
    world.runSeconds(3);
    EXPECT_GT(bike().bikeSpeed, 30); // only a full throttle drives, and the top of the stick gives it

    const long left = press(onStick("left stick", {0, -0.9f}));
    EXPECT_NEAR(hub().VerticalMassShift, -0.9f, 0.02f);
    EXPECT_NEAR(hub().Vertical, 0.98f, 0.01f);
    lift(left, onStick("left stick", {0, -0.9f}));
    EXPECT_EQ(hub().Vertical, 0);
    EXPECT_EQ(hub().VerticalMassShift, 0);
    EXPECT_EQ(knob.localPosition().y, 0);
    lift(right, rightTop);

    // The left stick answers only near the bottom of the screen, and the right one only on the right half.
    const long high = press({200, 400});
    move(high, {220, 420});
    EXPECT_EQ(hub().VerticalMassShift, 0);
    EXPECT_EQ(hub().Vertical, 0);
    lift(high, {220, 420});
}

TEST_F(SecondBikeControls, TheButtonsHoldTheirFlagsWhileHeldButTheEspSwitchStays) {
    ride();
    const auto centreOf = [&](std::string_view name) {
        return world.find(name).get<Image>().screenRect().centre();
    };
    for (const auto& [name, flag] :
         {std::pair("Button_X", &controlHub::rearBrakeOn), std::pair("Button_rev", &controlHub::reverse),
          std::pair("Button_Rf", &controlHub::fullRestartBike)}) {
        SCOPED_TRACE(name);
        const long finger = press(centreOf(name));
        EXPECT_TRUE(hub().*flag);
        lift(finger, centreOf(name));
        EXPECT_FALSE(hub().*flag);
    }
    for (const bool on : {true, false}) {
        lift(press(centreOf("Button_E")), centreOf("Button_E"));
        EXPECT_EQ(hub().ESPMode, on);
    }
}

TEST_F(SecondBikeControls, TheUprightButtonStandsATippedBikeUp) {
    ride();
    Object body = bike().object();
    body.setPose({body.position() + kUp, body.rotation() * euler(0, 0, 50)});
    const Vec2 button = world.find("Button_R").get<Image>().screenRect().centre();
    const long finger = press(button);
    world.runFrames(3);
    lift(finger, button);
    world.runSeconds(1);
    EXPECT_FALSE(bike().crashed);
    EXPECT_GT(body.up().y, 0.99f);
}

TEST_F(SecondBikeControls, TheChaseCameraFollowsAndItsViewWidensWithTheThrottle) {
    ride();
    const camSwitcher& rig = world.find("camera rig").get<camSwitcher>();
    Camera& camera = *rig.backCamera;
    EXPECT_FALSE(rig.aroundCamera->object().activeSelf());

    camera.fieldOfView = 58;
    world.runSeconds(0.1f);
    EXPECT_NEAR(camera.fieldOfView, 59, 0.2f);
    world.runSeconds(1);
    EXPECT_NEAR(camera.fieldOfView, 60, 0.2f);

    const Vec2 top = onStick("right stick", {0, 0.98f});
    const long finger = press(top);
    world.runSeconds(4);
    EXPECT_GT(camera.fieldOfView, 65);
    EXPECT_LE(camera.fieldOfView, 85);
    const Object bike = this->bike().object();
    const Vec3 behind = bike.position() - rig.object().position();
    const Vec3 level{behind.x, 0, behind.z};
    EXPECT_NEAR(length(level), rig.dist, 0.5f);
    EXPECT_GT(dot(normalized(level), bike.forward()), 0.95f);
    EXPECT_NEAR(-behind.y, rig.height, 0.2f);
    lift(finger, top);
}

TEST_F(SecondBikeControls, TheKeyboardShiftsTheWeightAndWorksTheBike) {
    ride();
    key(Key::F, true);
    EXPECT_NEAR(hub().VerticalMassShift, 0.1f, 1e-4f);
    world.runFrames(15);
    EXPECT_EQ(hub().VerticalMassShift, 1);
    key(Key::F, false);
    EXPECT_EQ(hub().VerticalMassShift, 0);

    key(Key::H, true);
    EXPECT_TRUE(bike().wheelie);
    key(Key::H, false);
    EXPECT_FALSE(bike().wheelie);
    key(Key::Space, true);
    EXPECT_TRUE(bike().endoo);
    key(Key::Space, false);
    EXPECT_FALSE(bike().endoo);

    key(Key::X, true);
    EXPECT_TRUE(hub().rearBrakeOn);
    // A touch button shares the flag: the keyboard leaves it alone while its own key stays where it is.
    const Vec2 reverse = world.find("Button_rev").get<Image>().screenRect().centre();
    const long finger = press(reverse);
    EXPECT_TRUE(hub().reverse);
    EXPECT_TRUE(hub().rearBrakeOn);
    lift(finger, reverse);
    key(Key::X, false);
    EXPECT_FALSE(hub().rearBrakeOn);
}

/// Its keys in a ride, where the buttons of the screen take those they answer to.
TEST_F(SecondBikeControls, TheKeyboardLeavesTheRideScreensKeysToItsButtons) {
    ride(SceneIndex::Town);
    key(Key::Space, true); // the wheelie button's, not the keyboard's endo
    world.runFrames(2);
    EXPECT_TRUE(bike().wheelie);
    EXPECT_FALSE(bike().endoo);
    key(Key::Space, false);
    world.runFrames(2);
    EXPECT_FALSE(bike().wheelie);

    key(Key::LeftShift, true); // the endo button's, which the wheelie button's key leaves alone
    key(Key::Space, true);
    key(Key::Space, false);
    EXPECT_TRUE(bike().endoo);
    key(Key::LeftShift, false);
    world.runFrames(2);
    EXPECT_FALSE(bike().endoo);

    key(Key::H, true); // the keyboard's own wheelie, which the button no longer undoes
    world.runFrames(2);
    EXPECT_TRUE(bike().wheelie);
    key(Key::H, false);
    EXPECT_FALSE(bike().wheelie);

    for (const Key screens : {Key::R, Key::V, Key::C, Key::RightShift}) {
        SCOPED_TRACE(keyName(screens));
        key(screens, true);
        EXPECT_FALSE(hub().restartBike);
        EXPECT_FALSE(hub().fullRestartBike);
        EXPECT_FALSE(hub().reverse);
        EXPECT_GE(hub().VerticalMassShift, 0); // V would have moved the weight back
        key(screens, false);
        world.runSeconds(1);
    }
    key(Key::F, true);
    world.runFrames(4);
    EXPECT_NEAR(hub().VerticalMassShift, 0.5f, 1e-4f);
    key(Key::F, false);
    key(Key::E, true); // the gear lever's, on any other bike
    EXPECT_GT(hub().HorizontalMassShift, 0);
    key(Key::E, false);
}

} // namespace
} // namespace kickstand
