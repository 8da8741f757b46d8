/*
 * Builds a small scene holding the debug helpers, presses their keys through the driver and checks
 * the movement, the camera, the frame time, the wheel torque and the stored course level.
 */
#include "modes/debug_tools.h"

#include "drive/driver.h"
#include "platform/physics/wheel_collider.h"
#include "riding/camera/follow_camera.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

void buildTestBed(Scene& scene) {
    const Object flyer = scene.create("mopo");
    flyer.add<CameraFreeflight>();
    flyer.add<FPSDisplay>();
    scene.create("camera").add<kameraseuraa>();
    scene.create("skipper").add<debuggias>();

    carScript& car = scene.create("car").add<carScript>();
    // Both rear wheels refer to one collider, so a single motorTorque shows the engine's 300.
    car.wheelRR = car.wheelRL = scene.create("wheel").add<WheelCollider>();
    car.enginePower = 300;
}

TEST(DebugTools, AnswerTheirKeysAndStopAtTheLastCourseLevel) {
    Content content;
    content.addScene(SceneIndex::Course, "test bed", buildTestBed);
    TestWorld world(content);
    drive::Driver driver(world);

    // The level is stored as 98 before the scene loads. Shift and W stay down for the whole 2 s,
    // which carry the flyer about 90 along z.
    driver.run("pref haasterata int 98\nscene 13\nkey Space\nkey LeftShift down\nkey W down\nwait 2");
    EXPECT_NEAR(world.find("mopo").position().z, 90, 3);
    EXPECT_TRUE(isNear(world.find("camera").position(), world.find("mopo").position() + Vec3(1, 2, -6)));
    EXPECT_NEAR(world.find("mopo").get<FPSDisplay>().deltaTime, kFrameTime, 1e-4);
    EXPECT_EQ(world.find("wheel").get<WheelCollider>().motorTorque, 300);

    // The first press raises 98 to 99 and the second must leave it there.
    for (int press = 0; press < 2; ++press) {
        world.find("skipper").get<debuggias>().debuggiii();
        world.frame();
        EXPECT_EQ(driver.value("pref:haasterata"), "99");
    }
}

} // namespace
} // namespace kickstand
