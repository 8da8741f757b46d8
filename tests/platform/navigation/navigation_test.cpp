/*
 * Drives a NavAgent over ground made from colliders and checks its path frame by frame. The ground
 * and wall must exist before setGround(), and ground must be set before an agent can be given a
 * destination.
 */
#include "platform/kit/mesh_kit.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

TEST(Navigation, AnAgentRoundsAWallNoseFirstAndStops) {
    TestWorld world;
    world.create("ground").add<MeshCollider>(
        MeshColliderSettings{.mesh = std::make_shared<Shape>(plane({100, 100}))});
    world.create("wall").add<BoxCollider>(BoxColliderSettings{.size = {40, 6, 0.3f}});
    world.navigation().setGround({.name = "yard"});
    const Object car = world.create("car");
    NavAgent& agent = car.add<NavAgent>(NavAgentSettings{.speed = 15});
    // A warp puts the agent on the ground below the given point, so the height of 3 is lost.
    agent.warp({5, 3, -20});
    EXPECT_TRUE(isNear(car.position(), {5, 0, -20}, 0.02f));

    const Vec3 goal{0, 0, 20};
    float topSpeed = 0;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const Vec3 before = car.position();
        // The same goal is set again in each frame, which must neither restart the path nor slow
        // the agent down.
        agent.setDestination(goal);
        world.runFrames(1);
        const Vec3 now = car.position();
        // The wall reaches 20 to either side; the margin of 0.5 beyond its end and of nearly 1
        // before its face checks that the agent keeps its distance.
        ASSERT_FALSE(std::abs(now.x) < 20.5f && std::abs(now.z) < 1) << "in the wall";
        // Below 3 units a second the direction of a step says little, so the nose is only compared
        // when moving faster.
        if (distance(now, before) > 0.05f) {
            ASSERT_GT(dot(normalized(now - before), car.forward()), 0.9f);
        }
        topSpeed = std::max(topSpeed, distance(now, before) * 60);
    }
    EXPECT_TRUE(isNear(car.position(), goal, 0.3f));
    EXPECT_EQ(agent.currentSpeed(), 0);
    EXPECT_NEAR(topSpeed, 15, 0.1f);

    // The ground ends 50 from its centre, so this goal cannot be reached and is ignored. The next
    // one can, but the agent is disabled before a frame runs.
    agent.setDestination({0, 0, 500});
    world.runSeconds(1);
    agent.setDestination({30, 0, 20});
    agent.setEnabled(false);
    world.runSeconds(1);
    EXPECT_TRUE(isNear(car.position(), goal, 0.3f))
        << "neither a goal off the map nor a disabled agent moves it";
}

TEST(Navigation, AskingTheWayWithoutGroundIsAFault) {
    TestWorld world;
    EXPECT_THROW(world.create("car").add<NavAgent>().setDestination({1, 0, 1}), Fault);
    // The refused agent must also get through a frame without ground.
    world.runFrames(1);
}

} // namespace
} // namespace kickstand
