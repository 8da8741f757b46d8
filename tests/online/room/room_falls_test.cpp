#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "riding/camera/bike_camera.h"
#include "riding/skid_marks.h"
#include "room_race.h"
#include "shared/keys.h"

#include <algorithm>

namespace kickstand {
namespace {

/// One rider alone in the circuit's room, off the grid: nothing else moves there.
class AloneInARoom : public RoomRace {
protected:
    void SetUp() override {
        addPhone(1);
        gather("touchonline2");
        runSeconds(1.5f);
    }

    Phone& phone() { return phones[0]; }
    BikeControl& bike() { return phone().bike().get<BikeControl>(); }

    /// The "Reset" popups on the screen now.
    int resets() {
        const std::vector<Object> popups = phone().world.find("Canvas").children();
        return int(std::ranges::count_if(popups, [](Object popup) {
            const auto* text = popup.tryGet<Text>();
            return text && text->text() == "Reset";
        }));
    }

    /// Waits until the popups of the last fall are gone, and gives the rider a score to lose.
    void settle() {
        ASSERT_TRUE(runUntil([&] { return resets() == 0 && bike().speed < 1; }, 5));
        phone().rooms().setScore(500);
    }

    /// A box ahead of the bike, standing on the ground under it.
    Object addBlockAhead(std::string_view tag, float metres, bool trigger) {
        const Object mopo = phone().bike();
        const Vec3 ahead = normalize(Vec3(mopo.forward().x, 0, mopo.forward().z));
        const Object block =
            phone().world.create("block", mopo.position() + ahead * metres + kUp).setTag(tag);
        block.setRotation(mopo.rotation());
        block.add<BoxCollider>(BoxColliderSettings{.size = {6, 2, 1}, .trigger = trigger});
        return block;
    }

    /// Until the bike is stopped there.
    void rideInto(Object block) {
        phone().player.run("hold Accel");
        ASSERT_TRUE(runUntil([&] { return bike().speed > 25; }, 8));
        ASSERT_TRUE(runUntil([&] { return bike().speed < 1; }, 8));
        phone().player.run("release Accel");
        block.destroy();
    }
};

TEST_F(AloneInARoom, AFallCostsTheScoreAndTheTrickButTheRideGoesOn) {
    // A hard hit stops the bike, resets it twice and plays on.
    settle();
    rideInto(addBlockAhead("este", 40, false));
    EXPECT_EQ(phone().rooms().score(), 0);
    EXPECT_EQ(resets(), 2);
    EXPECT_LT(bike().speed, 5);

    // An obstacle's trigger only stops it.
    settle();
    rideInto(addBlockAhead("este", 40, true));
    EXPECT_EQ(phone().rooms().score(), 500);
    EXPECT_EQ(resets(), 0);

    // Thrown over the bars: the endo under way is not paid.
    settle();
    const int coins = phone().world.prefs().getInt(keys::coins);
    bike().mytime2 = 40;
    bike().Endo = 110; // it falls back at a stop
    runFrames(3);
    EXPECT_EQ(phone().rooms().score(), 0);
    EXPECT_GE(resets(), 2);
    runSeconds(1);
    EXPECT_EQ(phone().world.prefs().getInt(keys::coins), coins);

    // A knock-down from the room's vehicles resets it once.
    settle();
    bike().kaataa();
    runFrames(1);
    EXPECT_EQ(phone().rooms().score(), 0);
    EXPECT_EQ(resets(), 1);

    EXPECT_FALSE(bike().crash);
    EXPECT_TRUE(bike().ready);
    EXPECT_TRUE(phone().world.find("Player")) << "the rider is still on";
}

TEST_F(AloneInARoom, TheBikeLeavesItsSkidMarksAloneAndRemembersTheGrass) {
    auto* marks = phone().bike().child("WheelBackWheelCollider").tryGet<WheelSkidmarks>();
    ASSERT_TRUE(marks);
    marks->setEnabled(false);
    bike().isongrass = true;
    runSeconds(0.5f); // standing on the asphalt, not drifting
    EXPECT_FALSE(marks->enabled());
    EXPECT_TRUE(bike().isongrass) << "until the next drift off the grass";
}

/// Each rider's camera in the jump park's room: the first bike's rider saved the close chase, the second's
/// the on-board camera, and the third's his own eyes, which must not look through his helmet.
class RoomCameras : public RoomRace {};

TEST_F(RoomCameras, TheOwnBikeTakesTheCameraAtOnceInTheSavedMode) {
    struct Case {
        int model;
        int mode;
        float distance;
    };
    constexpr Case kCases[] = {
        {1, BikeCamera::CloseChase, 2}, {10, BikeCamera::OnBoard, 6}, {2, BikeCamera::HeadView, 6}};
    for (const Case& each : kCases)
        addPhone(each.model).world.prefs().setInt(keys::cameraMode, each.mode);
    gather("touchonline3");
    runSeconds(0.3f); // well within the second that the camera waits for outside a room

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].model);
        Phone& phone = phones[i];
        const BikeCamera& camera = phone.world.find("Main Camera").get<BikeCamera>();
        EXPECT_TRUE(camera.ready);
        EXPECT_EQ(camera.target, phone.bike());
        EXPECT_EQ(camera.Switch, kCases[i].mode);
        EXPECT_EQ(camera.distance, kCases[i].distance);
        EXPECT_LT(distance(camera.object().position(), phone.bike().position()), 10);
        EXPECT_EQ(phone.bike().descendant("Character1_Head").child(0).activeSelf(),
                  kCases[i].mode != BikeCamera::HeadView);
    }
}

} // namespace
} // namespace kickstand
