/*
 * Follows the town's streets with raycasts instead of a bike, to prove that they can be ridden and
 * that the town has no open edge. The fixture builds the town into a new world for each test, and
 * the street plan supplies the lines to follow. One test checks the ground along lanes, the tour
 * and the stops, while the other looks outwards from above the roofs.
 */
#include "content/worlds/town/town.h"

#include "content/worlds/town/town_plan.h"
#include "platform/physics/physics.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

class TownLong : public testing::Test {
protected:
    TownLong() { buildTown(world.scene()); }

    // The ray starts 3 above the point and ends 3 below it, so ground outside that span gives an
    // empty result.
    auto groundAt(Vec3 point) { return world.physics().raycast({point + kUp * 3.0f, -kUp}, 6); }

    /// The line is street all the way, without a step or anything standing on it.
    void expectRideable(const CentreLine& line, std::string_view name) {
        constexpr float kStep = 1;
        for (const Station& station : line.every(kStep)) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << station.position.x << ", " << station.position.z);
            const auto ground = groundAt(station.position);
            ASSERT_TRUE(ground);
            ASSERT_EQ(ground->object.tag(), surface::street);
            ASSERT_NEAR(ground->point.y, station.position.y + kRoadLevel, 0.05f);
            // The ray is as long as the step, so the rays of neighbouring stations join up and an
            // obstacle between two stations is still hit.
            ASSERT_FALSE(world.physics().raycast({station.beside(0, 0.3f), station.forward}, kStep));
        }
    }

    // Declared before the plan, which is initialised from this world's assets.
    TestWorld world;
    std::shared_ptr<const StreetPlan> plan = town::streetPlan(world.assets());
};

TEST_F(TownLong, EveryLaneIsClearAndEveryPlaceIsOnAStreet) {
    for (const Street& street : plan->streets())
        for (bool forwards : {true, false})
            expectRideable(street.lane(forwards), street.name);
    expectRideable(town::tour(*plan), "the tour");

    for (Vec3 spawn : town::kSpawnPoints)
        expectRideable(CentreLine({atHeight(onMap(spawn)), atHeight(onMap(spawn)) + kRight * 60.0f}),
                       "a spawn point");
    for (const town::Place& place : town::kPlaces)
        expectRideable(CentreLine({place.position, place.position + kRight}), place.name);
}

TEST_F(TownLong, EveryWayOutEndsAtTheBoundaryOrInTheLake) {
    const Vec3 overRoofs{0, 60, 200};
    for (float heading = 0.5f; heading < 360; heading += 2) {
        const Vec3 out = euler(0, heading, 0) * kForward;
        // A hit means that something closes off this heading. Otherwise the walk below must meet
        // the reset surface before it leaves the limits.
        if (world.physics().raycast({overRoofs, out}, 800))
            continue;
        bool reachesLake = false;
        for (Vec3 point = overRoofs; !reachesLake && town::kLimits.contains(onMap(point));
             point += out * 3.0f) {
            const auto ground = world.physics().raycast({point, -kUp}, 70);
            ASSERT_TRUE(ground) << "a hole at " << point.x << ", " << point.z;
            reachesLake = ground->object.tag() == surface::reset;
        }
        EXPECT_TRUE(reachesLake) << "heading " << heading;
    }
}

} // namespace
} // namespace kickstand
