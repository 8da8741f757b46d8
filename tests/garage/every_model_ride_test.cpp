#include "content/game_content.h"
#include "drive/driver.h"
#include "garage/bike_record.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// Every model goes from the garage's ride button to the town with the stats that the garage worked out for
/// it: it stands, gets going, turns and stops, on either of the two kinds of bike.
TEST(GarageLong, EveryModelRidesOutOfTheGarage) {
    TestWorld world(gameContent(), {.date = Date{2026, 6, 1}});
    drive::Driver player(world);

    for (int model = 0; model < kBikeModelCount; ++model) {
        SCOPED_TRACE(model);
        world.prefs().setInt("newplayergarages", 1);
        world.prefs().setInt("firstmoped", 1);
        world.prefs().setInt(keys::selectedModel, model);
        GarageBikeRecord::fromShop(std::max(model, 1))
            .saveInUse(world.prefs()); // 0 is no bike, so the scooter is test-ridden
        world.loadScene(SceneIndex::Garage);
        world.runFrames(2);
        player.run("tap gotoplay\n tap freeride\n wait 2");
        ASSERT_EQ(world.sceneIndex(), SceneIndex::Town);
        EXPECT_EQ(world.prefs().getInt(keys::selectedModel), model);

        const Object bike = world.find("mopo");
        const Vec3 parked = bike.position();
        player.run("wait 1");
        EXPECT_LT(distance(bike.position(), parked), 0.05f) << "it rolled away on its own";

        // Leaning forward keeps down the fronts of the two first-kind bikes that lift by themselves.
        const bool isFirstKind = bike.tryGet<BikeControl>();
        player.run(isFirstKind ? "hold Leanforward\n hold Accel\n until bike:speed > 35 8"
                               : "hold Accel\n until bike:speed > 35 8");

        float turned = 0;
        player.run("release Accel\n tilt 1");
        for (int frame = 0; frame < 90; ++frame) {
            const float yaw = bike.eulerAngles().y;
            world.runFrames(1);
            turned += deltaAngle(yaw, bike.eulerAngles().y);
        }
        EXPECT_GT(turned, 10);

        player.run(isFirstKind ? "tilt 0\n release Leanforward" : "tilt 0");
        player.run("hold Brake\n until bike:speed < 5 8"); // held on, it would reverse
        player.run("release Brake");
    }
}

} // namespace
} // namespace kickstand
