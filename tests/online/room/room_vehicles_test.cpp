/*
 * Steers a bike on the second phone and checks how the vehicles in the first phone's world react
 * to their copy of it. Commands for the bike go to the rider's driver while results are read from
 * the owner's world, so the tests wait for a change to cross the network before they rely on it.
 */
#include "modes/traffic/police.h"
#include "online/room/race_bike.h"
#include "online/room/room_vehicles.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/rooms/network_view.h"
#include "room_race.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

/// The town's room with its owner, who drives the police car and the tractor, and one rider.
class TownVehicles : public RoomRace {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i)
            addPhone(1);
        gather("touchonline");
        runSeconds(1.5f);
    }

    Phone& owner() { return phones[0]; }
    Phone& rider() { return phones[1]; }

    /// The rider's bike as the owner's phone shows it.
    Object riderOnOwnersPhone() {
        // The two worlds hold separate objects for the same bike, and the number of their network
        // views is what matches them. Without a match the result is an empty Object.
        for (const Object bike : owner().world.scene().findTagged("player"))
            if (bike.get<NetworkView>().number() == rider().bike().get<NetworkView>().number())
                return bike;
        return {};
    }
};

TEST_F(TownVehicles, ThePoliceCarOfTheOwnerLooksAngryOnlyUntilTheFirstCheckOfAChase) {
    rider().player.run("move mopo -420 0.6 -3 90\n hold Accel\n hold Leanback");
    const Object copy = riderOnOwnersPhone();
    ASSERT_TRUE(copy);
    // Read from the owner's copy, so the wheelie has arrived there before the car checks for it.
    ASSERT_TRUE(runUntil([&] { return copy.get<NetworkView>().values[Wheelie] > 1; }, 10));

    owner().player.run(fmt::format("move policecar {} 0 -3 90", copy.position().x - 40));
    policecar& car = owner().world.find("policecar").get<policecar>();
    // A reference to the renderer's texture, so it shows the picture after each checkifgo without
    // being fetched again.
    const TexturePtr& picture = car.object().child(1).get<SpriteRenderer>().texture;
    car.checkifgo();
    ASSERT_TRUE(car.onkokohdetta);
    EXPECT_TRUE(picture == car.angryimage);
    car.checkifgo();
    EXPECT_TRUE(car.onkokohdetta) << "the chase goes on";
    EXPECT_TRUE(picture == car.normalimage) << "the normal picture";
    rider().player.run("release Leanback\n release Accel");
}

TEST_F(TownVehicles, TheTractorStaysWhereItWasGoingWhenItsTargetVanishes) {
    // The rider is put 50 from this place along x, so a tractor still more than 30 away at the end
    // has not come back to it.
    const Vec3 park = owner().world.find("raktoripaikka2").position();
    rider().player.run(fmt::format("move mopo {} {} {} 90", park.x + 50, park.y + 0.6f, park.z));
    const raktori2& tractor = owner().world.find("raktori2").get<raktori2>();
    ASSERT_TRUE(runUntil([&] { return tractor.isgoing; }, 5));
    runSeconds(1);
    rider().rooms().destroyOwnObjects();
    // The target empties once the removal of the rider's bike has reached the owner's phone.
    ASSERT_TRUE(runUntil([&] { return !tractor.kohde; }, 3));

    runSeconds(8);
    EXPECT_GT(distance(tractor.object().position(), park), 30) << "it went where the rider was, not home";
    EXPECT_FALSE(tractor.kaatoi);
}

} // namespace
} // namespace kickstand
