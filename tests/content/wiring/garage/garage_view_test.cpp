/*
 * Puts only the garage rooms into a test world and asks whether the main camera shows a given
 * point in the free part of the screen. Each test moves the pivot or the thing to be seen, then
 * lets frames() run the world and project the point. The pivot and the position of "renderplace"
 * are looked up once, when the fixture is built.
 */
#include "content/worlds/garage/garage_rooms.h"
#include "platform/kit/mesh_kit.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

class GarageRooms : public testing::Test {
protected:
    GarageRooms() {
        world.scene().build([&] { buildGarageRooms(world.scene()); });
        pivot = world.find("camerapivot");
        place = world.find("renderplace").position();
    }

    /// Near the camera, and in the part of the screen that bars and a side window leave free.
    testing::AssertionResult frames(Vec3 point) {
        // The simulated second comes before the projection, so that the view has time to react to
        // what the test has just moved.
        world.runSeconds(1);
        const Vec3 seen = world.find("Main Camera").get<Camera>().worldToScreenPoint(point);
        // The window spans x 350 to 700 and y 200 to 520. The depth limits also reject a point
        // behind the camera, whose x and y alone could still fit.
        if (Rect{350, 200, 350, 320}.contains(Vec2(seen)) && seen.z > 1 && seen.z < 4)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "seen at " << seen.x << ", " << seen.y << ", " << seen.z;
    }

    void showRoom(int room) {
        for (int i = 0; i < 3; ++i)
            world.find("garageparent").child(i).setActive(i == room);
    }

    static constexpr Vec3 kTank{0, 0.6f, 0};
    TestWorld world;
    Object pivot;
    Vec3 place;
};

TEST_F(GarageRooms, TheBikeIsFramedWhereverItAndThePivotArePut) {
    const Object bike = world.create("mopo1");
    for (Vec3 offset : {Vec3(0), Vec3(-0.3f, 1.1f, -2)})
        for (Vec3 pivotPlace : {Vec3(0), Vec3(0.2f, -4.8f, 40.31f), Vec3(1, -4.8f, 40.31f)}) {
            bike.setPosition(place + offset);
            pivot.setPosition(pivotPlace);
            EXPECT_TRUE(frames(bike.position() + kTank));
        }

    // Bike and pivot keep their places from the last pass of the loops, so only the rotation is
    // new here.
    pivot.setLocalEulerAngles({331, 140, 0});
    EXPECT_TRUE(frames(bike.position() + kTank));
    EXPECT_GT(world.find("Main Camera").position().y, bike.position().y) << "under the floor";
}

TEST_F(GarageRooms, TheViewFollowsTheRowTheHallAndThePaintStand) {
    showRoom(1);
    const Vec3 lastInRow = place + Vec3(12.5f, 0.9f, 1);
    pivot.setPosition({lastInRow.x, 0, 0});
    EXPECT_TRUE(frames(lastInRow + kTank));

    showRoom(2);
    const Vec3 parked = world.find("garagespot8").position() + Vec3(0, 0.1f, -1.6f);
    pivot.setPosition({parked.x, 0, 0});
    EXPECT_TRUE(frames(parked + kTank));

    showRoom(0);
    const Object part = world.find("maalauspaikka").addChild("tank", {0.4f, 0.3f, -14});
    part.add<MeshRenderer>(std::make_shared<Mesh>(sphere(0.2f)), std::make_shared<Material>());
    EXPECT_TRUE(frames(part.position()));
}

} // namespace
} // namespace kickstand
