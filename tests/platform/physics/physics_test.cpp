/*
 * Runs rigid bodies, triggers, rays, joints and wheels in a TestWorld and compares the outcome
 * with simple mechanics. The helpers build the ground, crates and jointed legs that several tests
 * share, and the Listener records contacts in the order they are reported. Physics advances in 50
 * steps a second while the world runs 60 frames, and several expectations depend on that
 * difference. Random set-ups use a fixed seed, so a failure can be repeated.
 */
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

using Diary = std::vector<std::string>;

// Entries and exits are kept by name and in order, while stays are only counted, since they come
// with each step.
struct Listener : Behaviour {
    Diary heard;
    int stays = 0;

    void onCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other.name());
    }
    void onTriggerEnter(Object other) override { heard.push_back("enter " + other.name()); }
    void onTriggerStay(Object) override { ++stays; }
    void onTriggerExit(Object other) override { heard.push_back("exit " + other.name()); }
};

/// A square of `tiles` by `tiles` quads that faces up.
MeshPtr tiledSquare(float size, int tiles) {
    auto mesh = std::make_shared<Mesh>();
    const float tile = size / float(tiles);
    for (int i = 0; i < tiles * tiles; ++i) {
        const int row = i / tiles;
        const Vec3 low{float(i % tiles) * tile - size / 2, 0, float(row) * tile - size / 2};
        // Two triangles for each tile, wound so that they face up. Corners are not shared between
        // tiles, so a seam is met as separate triangles.
        for (Vec3 corner : {Vec3(0), kForward, Vec3(1, 0, 1), Vec3(0), Vec3(1, 0, 1), kRight}) {
            mesh->indices.push_back(std::uint32_t(mesh->vertices.size()));
            mesh->vertices.push_back({.position = low + corner * tile});
        }
    }
    return mesh;
}

Object addGround(TestWorld& world, float size = 800, int tiles = 8) {
    const Object ground = world.create("ground");
    ground.add<MeshCollider>(MeshColliderSettings{.mesh = tiledSquare(size, tiles)});
    return ground;
}

// The box has its default size of 1, so a crate at rest has its centre 0.5 above the ground.
Rigidbody& addCrate(TestWorld& world, Vec3 position, const RigidbodySettings& settings = {}) {
    const Object crate = world.create("crate", position);
    crate.add<BoxCollider>();
    return crate.add<Rigidbody>(settings);
}

/// Hips, a thigh on a ball joint and a shin on a hinge, lying along z.
std::vector<Object> addLeg(TestWorld& world, Vec3 position) {
    const Object hips = world.create("hips", position);
    const Object thigh = hips.addChild("thigh", {0, 0, 0.5f});
    const Object shin = thigh.addChild("shin", {0, 0, 0.5f});
    for (Object bone : {hips, thigh, shin}) {
        bone.add<Rigidbody>(RigidbodySettings{.mass = 8});
        // Each capsule reaches from -0.05 to 0.55 along its bone, so neighbours overlap by 0.1 at
        // the joint from the start.
        bone.add<CapsuleCollider>(CapsuleColliderSettings{
            .radius = 0.1f, .height = 0.6f, .axis = CapsuleAxis::Z, .centre = {0, 0, 0.25f}});
    }
    thigh.add<ConeTwistJoint>(ConeTwistJointSettings{.axis = kForward, .swing = 20});
    shin.add<HingeJoint>(HingeJointSettings{.low = -5, .high = 40});
    return {hips, thigh, shin};
}

TEST(Physics, ABodyOfSeveralCollidersLandsOnceAndBothSidesHearOfIt) {
    TestWorld world;
    auto& ground = addGround(world).add<Listener>();
    const Object table = world.create("table", {0, 2, 0});
    table.add<Rigidbody>();
    auto& heardByBody = table.add<Listener>();
    for (float x : {-1.0f, 1.0f})
        table.addChild("leg", {x, 0, 0}).add<BoxCollider>();

    world.runSeconds(4);
    EXPECT_TRUE(isNear(table.position(), {0, 0.5f, 0}, 0.05f));
    // Two legs touch the ground, but the body hears of it once. The ground hears the name of the
    // child that carries the collider, not that of the body.
    EXPECT_EQ(heardByBody.heard, Diary{"hit ground"});
    EXPECT_EQ(ground.heard, Diary{"hit leg"});

    ground.object().destroy(); // wakes what slept on it
    // One second of free fall is almost 5 units, so the table must have begun to fall right away.
    world.runSeconds(1);
    EXPECT_LT(table.position().y, -3);
}

TEST(Physics, AFastBodyIsNoticedByAThinTriggerAndStoppedByAThinWall) {
    // At 110 units a second the crate covers 2.2 in a step, far more than gate or wall are thick.
    // The ten starts, 0.23 apart, shift where the steps fall so that no lucky position hides a
    // miss.
    for (int attempt = 0; attempt < 10; ++attempt) {
        TestWorld world;
        const Object wall = world.create("wall", {0, 0, 40});
        if (attempt % 2 == 0)
            wall.add<BoxCollider>(BoxColliderSettings{.size = {20, 20, 0.02f}});
        else
            wall.setEulerAngles({-90, 0, 0})
                .add<MeshCollider>(MeshColliderSettings{.mesh = tiledSquare(20, 3)});
        world.create("gate", {0, 0, 20})
            .add<BoxCollider>(BoxColliderSettings{.size = {9, 9, 0.02f}, .trigger = true});
        Rigidbody& crate = addCrate(world, {0, 0, 0.23f * float(attempt)}, {.useGravity = false});
        auto& listener = crate.object().add<Listener>();
        crate.setVelocity({0, 0, 110});

        world.runSeconds(0.6f);
        EXPECT_LT(crate.object().position().z, 40) << attempt;
        // The whole diary is compared, so the gate must be entered and left once each, and before
        // the wall is hit.
        EXPECT_EQ(listener.heard, (Diary{"enter gate", "exit gate", "hit wall"})) << attempt;
    }
}

TEST(Physics, ATeleportTouchesNothingOnTheWayAndAMovedTriggerFindsASleeper) {
    TestWorld world;
    addGround(world);
    const Object zone = world.create("zone", {0, 0, 10});
    zone.add<SphereCollider>(SphereColliderSettings{.radius = 3, .trigger = true});
    const Object crate = addCrate(world, {0, 0.5f, 0}).object();
    auto& listener = zone.add<Listener>();
    world.runFrames(5);
    // The straight line to the new place leads through the zone, which must hear nothing of it.
    crate.setPosition({0, 0.5f, 20});
    // Long enough for the crate to come to rest and fall asleep before the zone is put over it.
    world.runSeconds(4);
    EXPECT_TRUE(listener.heard.empty());

    zone.setPosition(crate.position());
    world.runSeconds(1);
    EXPECT_EQ(listener.heard, Diary{"enter crate"});
    // One second holds 50 steps: the first reports the entry and the other 49 a stay.
    EXPECT_EQ(listener.stays, 49);
}

TEST(Physics, TurningABodyEveryFrameLosesNoTravelAndItIsDrawnSmoothly) {
    struct Turner : Behaviour {
        // Writing the rotation in each frame must not set the body back to the position it is
        // drawn at, which would lose part of its travel.
        void update() override { object().rotate({0, 1, 0}); }
    };
    TestWorld world;
    Rigidbody& crate = addCrate(world, {}, {.useGravity = false});
    crate.object().add<Turner>();
    crate.setVelocity({0, 0, 60});
    // The first frames are left out of the comparison because smooth drawing needs some steps to
    // work from.
    world.runFrames(2);
    for (int frame = 0; frame < 58; ++frame) {
        const float before = crate.object().position().z;
        world.runFrames(1);
        // 60 units a second are 1 unit a frame, although some frames hold a step and others do
        // not.
        ASSERT_NEAR(crate.object().position().z - before, 1, 1e-3f);
    }
    EXPECT_NEAR(crate.object().eulerAngles().y, 60, 0.01f);
}

TEST(Physics, ABoxSlidesOverTheSeamsOfAMesh) {
    TestWorld world;
    // The tiles are 2 wide, so the crate crosses a seam every 2 units; catching on one would cost
    // it speed.
    addGround(world, 120, 60);
    Rigidbody& crate = addCrate(world, {0.3f, 0.49f, -55}, {.constraints = Freeze::Rotation});
    crate.setVelocity({0, 0, 35});
    world.runSeconds(2);
    // Sliding friction alone slows it, by the coefficient times gravity in each of the 2 seconds.
    EXPECT_NEAR(crate.velocity().z, 35 - 2 * kDefaultFriction * 9.81f, 1);
    EXPECT_TRUE(isNear(crate.object().position(), {0.3f, 0.5f, 2.7f}, 1));
}

TEST(Physics, TumblingSlabsAndLimbsStayAboveAMesh) {
    TestWorld world;
    addGround(world);
    Random random(7);
    std::vector<Object> things;
    for (int i = 0; i < 40; ++i) {
        // The things stand 8 apart, so that they meet the ground and not each other.
        const Object thing = things.emplace_back(world.create("thing", {8 * i - 160, random.real(2, 3), 0}));
        thing.setEulerAngles({random.real(0, 360), random.real(0, 360), 0});
        if (i % 2 == 0)
            thing.add<BoxCollider>(BoxColliderSettings{.size = {0.7f, 1.7f, 0.24f}});
        else
            thing.add<CapsuleCollider>(CapsuleColliderSettings{.radius = 0.05f, .height = 0.5f});
        Rigidbody& body = thing.add<Rigidbody>();
        body.setVelocity({0, -random.real(3, 12), 5});
        body.setAngularVelocity({random.real(-9, 9), random.real(-9, 9), random.real(-9, 9)});
    }
    world.runSeconds(2);
    for (Object thing : things)
        EXPECT_GT(thing.position().y, 0.03f) << thing.position().x;
}

TEST(Physics, RaysSeeTheNearestSolidColliderOfTheirLayers) {
    TestWorld world;
    const Object ground = addGround(world);
    const Object roof = world.create("roof", {0, 3, 0}).setLayer(4).setLocalScale({900, 2, 900});
    roof.add<BoxCollider>();
    world.create("zone", {0, 6, 0}).add<BoxCollider>(BoxColliderSettings{.trigger = true});
    const Ray down{{0, 10, 0}, -kUp};

    // The ray meets the zone at 6 first, but a trigger is not solid. The roof is a unit box of
    // height 2 around 3, so its top is at 4.
    const auto hit = world.physics().raycast(down, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, roof);
    EXPECT_TRUE(isNear(hit->point, {0, 4, 0}) && isNear(hit->normal, kUp));
    // The mask has a bit for each layer; clearing bit 4 takes the roof out and lets the ray
    // through to the ground.
    EXPECT_EQ(world.physics().raycast(down, 20, ~(1u << 4))->object, ground);
    // From 10 down to 5 the ray crosses only the trigger.
    EXPECT_FALSE(world.physics().raycast(down, 5));

    const std::vector<Vec3> corners =
        world.physics().staticTriangles([&](Object each) { return each == roof; });
    // A box has 12 triangles with 3 corners each. The loop checks that they are wound outward, as
    // their normals point away from the centre.
    ASSERT_EQ(corners.size(), 36u);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        EXPECT_GT(dot(cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]),
                      corners[i] - roof.position()),
                  0);
}

TEST(Physics, JointsHoldTheirLimitsAndAFigureFallsInOnePiece) {
    TestWorld world;
    addGround(world);
    const std::vector<Object> bones = addLeg(world, {0, 3, 0});
    // Held in the air by its hips, the leg sags until the joints stop it: the thigh at its swing
    // of 20 and the shin at its upper limit of 40.
    bones[0].get<Rigidbody>().setKinematic(true);
    world.runSeconds(3);
    EXPECT_NEAR(bones[1].localEulerAngles().x, 20, 5);
    EXPECT_NEAR(bones[2].localEulerAngles().x, 40, 5);

    bones[0].get<Rigidbody>().setKinematic(false);
    world.runSeconds(4);
    for (Object bone : bones)
        EXPECT_NEAR(bone.position().y, 0.2f, 0.2f) << bone.name();
    // The shin is still 0.5 from the thigh's origin, so the fall has not pulled the joint apart.
    EXPECT_TRUE(isNear(bones[2].localPosition(), {0, 0, 0.5f}, 0.02f));
}

TEST(Physics, TwoRunsEndInTheSameState) {
    const auto run = [] {
        TestWorld world;
        addGround(world, 40, 10);
        std::vector<Object> things;
        for (int i = 0; i < 8; ++i) {
            // Crates and legs are stacked close together so that many contacts and joints act on
            // each other, where a difference in order would soon show.
            things.push_back(addCrate(world, {0.2f * float(i), 1 + 1.5f * float(i), 0}).object());
            things.push_back(addLeg(world, {0.1f * float(i), 1.75f + 1.5f * float(i), -0.6f}).back());
        }
        world.runSeconds(2.5f);
        std::vector<float> places;
        for (Object thing : things)
            places.insert(places.end(), {thing.position().x, thing.position().y, thing.position().z});
        return places;
    };
    // The floats are compared exactly; a tolerance would hide a run that had begun to differ.
    EXPECT_EQ(run(), run());
}

TEST(Physics, ACarDrivesSteersBrakesAndHoldsOnASlope) {
    TestWorld world;
    const Object ground = addGround(world);
    const Object car = world.create("car", {0, 0.5f, 0});
    auto& body = car.add<Rigidbody>(RigidbodySettings{.mass = 1200});
    car.add<BoxCollider>(BoxColliderSettings{.size = {1.8f, 0.8f, 4}, .centre = {0, 0.2f, 0}});
    for (Vec3 corner :
         {Vec3(-0.8f, 0, 1.3f), Vec3(0.8f, 0, 1.3f), Vec3(-0.8f, 0, -1.3f), Vec3(0.8f, 0, -1.3f)})
        car.addChild("wheel", corner).add<WheelCollider>(WheelColliderSettings{.radius = 0.35f});
    // The test relies on the wheels coming in the order they were added: 0 and 1 in front, 2 and 3
    // behind.
    const auto wheels = world.physics().wheels();

    wheels[2]->motorTorque = wheels[3]->motorTorque = 300;
    world.runSeconds(10);
    // Two torques of 300 at a radius of 0.35 push with about 1714, which gives 1200 of mass 1.43 a
    // second, or 14.3 after ten. The expected speed is a little lower.
    EXPECT_NEAR(body.velocity().z, 13.8f, 0.5f);
    // Turns a minute become the speed of the tread, which matches the car's when the undriven
    // wheel rolls without slipping.
    EXPECT_NEAR(wheels[0]->rpm() * 2 * kPi / 60 * 0.35f, body.velocity().z, 0.2f);
    EXPECT_NEAR(wheels[0]->worldPose().position.y, 0.35f, 0.01f);
    EXPECT_EQ(wheels[0]->groundHit()->ground, ground);

    wheels[0]->steerAngle = wheels[1]->steerAngle = 5;
    world.runSeconds(2);
    EXPECT_GT(car.forward().x, 0.3f);

    // The motor has to be cut as well, as torque stays set until it is changed.
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = 0;
        wheel->brakeTorque = 3000;
    }
    EXPECT_TRUE(world.runUntil([&] { return length(body.velocity()) < 0.01f; }, 5));

    ground.setEulerAngles({15, 0, 0});
    // Sets the car back on the ground's origin, tilted like the slope. The brakes are still on.
    car.setPose({ground.up() * 0.5f, ground.rotation()});
    world.runSeconds(3);
    // Measured after three seconds, so that settling on the springs does not count as creeping.
    const Vec3 parked = car.position();
    world.runSeconds(5);
    EXPECT_TRUE(isNear(car.position(), parked, 0.01f));
}

} // namespace
} // namespace kickstand
