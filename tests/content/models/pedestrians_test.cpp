/*
 * Checks that a pedestrian appears only near the camera, can be knocked down by a heavy bike
 * without slowing it much, and gets up again. A second test keeps each look to one small mesh.
 */
#include "content/models/people/pedestrians.h"
#include "content/models/people/person.h"
#include "platform/animation/animator.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "shared/layers.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

struct Bowler : Behaviour {
    // Adds 1 for a contact that begins with something tagged "Humans", and 0 for others such as
    // the ground.
    void onCollisionEnter(const Collision& collision) override { hits += collision.other.tag() == "Humans"; }

    int hits = 0;
};

TEST(Pedestrians, OneIsBowledOverOnceWithoutStoppingTheBikeAndWalksBack) {
    TestWorld world;
    world.create("ground").add<MeshCollider>(
        MeshColliderSettings{.mesh = std::make_shared<Shape>(plane({400, 400}))});
    addPedestrians(world.create("town"), {{{0, 0, 0}, {0, 0, 4}}});
    const Object camera = world.create("camera", {0, 2, -300});
    camera.add<Camera>();
    world.runSeconds(1);
    // The camera is 300 away from the path, too far for the pedestrian to exist yet.
    EXPECT_FALSE(world.tryFind("pedestrian"));

    camera.setPosition({0, 2, -5});
    const Object bike = world.create("bike", {0, 0.8f, -20}).setLayer(kBikeLayer);
    Rigidbody& body = bike.add<Rigidbody>(RigidbodySettings{.mass = 2000, .useGravity = false});
    bike.add<BoxCollider>(BoxColliderSettings{.size = {0.5f, 0.8f, 2}});
    const Bowler& bowler = bike.add<Bowler>();
    // From z = -20 at 20 a second, the bike reaches the path after about a second; without gravity
    // it keeps its height.
    body.setVelocity({0, 0, 20});
    world.runSeconds(6);
    const Object person = world.find("pedestrian");
    EXPECT_EQ(bowler.hits, 1);
    EXPECT_GT(body.velocity().z, 18.5f);
    EXPECT_LT(std::abs(person.up().y), 0.3f) << "lying down";

    // The tag's return is the sign that the person is up, so the posture is checked right after
    // it.
    EXPECT_TRUE(world.runUntil([&] { return person.tag() == "Humans"; }, 60));
    EXPECT_GT(person.up().y, 0.99f);
    // The path runs from z = 0 to 4, so 2.1 around its middle covers it all with a little to
    // spare.
    EXPECT_TRUE(isNear(person.position(), {0, 0, 2}, 2.1f));
}

TEST(Pedestrians, EveryLookIsCheapToDraw) {
    TestWorld world;
    for (int look = 0; look < 10; ++look) {
        const auto renderers = addPerson(world.create("person"), look).object().getAllBelow<MeshRenderer>();
        ASSERT_EQ(renderers.size(), 1u);
        EXPECT_LT(renderers[0]->mesh()->triangleCount(), 300u) << look;
    }
}

} // namespace
} // namespace kickstand
