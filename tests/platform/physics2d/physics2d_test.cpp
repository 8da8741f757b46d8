/*
 * Runs small worlds for set stretches of time and compares where bodies end up and which contacts
 * they report. The first test turns a carried trigger into a falling solid from inside its own
 * callback. The second hangs bodies from a kinematic beam, then takes the joints away in two
 * different ways.
 */
#include "platform/physics2d/body2d.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

/// Comes loose at its first touch.
struct LoosePiece : Behaviour {
    void onTriggerEnter2D(Object) override {
        ++triggers;
        object().get<Body2D>().setKinematic(false);
        object().get<BoxCollider2D>().setTrigger(false);
    }
    void onCollisionEnter2D(Object other) override { hit.push_back(other.name()); }

    int triggers = 0;
    std::vector<std::string> hit;
};

TEST(Physics2D, ACarriedTriggerNoticesTheGroundAndThenRestsOnIt) {
    TestWorld world;
    world.create("ground", {0, -0.5f, 0}).add<BoxCollider2D>(BoxCollider2DSettings{.size = {20, 1}});
    const Object piece = world.create("piece", {0, 3, 7});
    piece.add<Body2D>(Body2DSettings{.kinematic = true});
    piece.add<BoxCollider2D>(BoxCollider2DSettings{.trigger = true});
    const LoosePiece& loose = piece.add<LoosePiece>();

    world.runSeconds(0.5f);
    EXPECT_TRUE(isNear(piece.position(), {0, 3, 7}));
    EXPECT_EQ(loose.triggers, 0);

    // The ground's top is at -0.5 + 1 / 2 = 0, so the piece now overlaps it. The ground lies at
    // depth 0 and the piece at 7, which must neither prevent the contact nor change.
    piece.setPosition({0, 0.4f, 7});
    world.runSeconds(1);
    piece.get<Body2D>().setMass(3); // a rebuild must not report the contact again
    world.runSeconds(1);
    EXPECT_EQ(loose.triggers, 1);
    EXPECT_EQ(loose.hit, std::vector<std::string>{"ground"});
    EXPECT_TRUE(isNear(piece.position(), {0, 0.5f, 7}, 0.03f));
}

TEST(Physics2D, JointsHoldUntilTheyAreRemoved) {
    TestWorld world;
    const Object beam = world.create("beam");
    beam.add<Body2D>(Body2DSettings{.kinematic = true});
    const Object pendulum = world.create("pendulum", {2, 0, 0});
    const Object weight = world.create("weight", {0, -1, 0});
    // The anchor is in the pendulum's own frame: 2 - 2 = 0 puts the pivot on the beam.
    beam.add<HingeJoint2D>(
        Joint2DSettings{.connectedBody = pendulum.add<Body2D>(), .connectedAnchor = {-2, 0}});
    Joint2D& spring =
        beam.add<SpringJoint2D>(Joint2DSettings{.connectedBody = weight.add<Body2D>()}, Spring2D{});

    world.runSeconds(0.8f);
    EXPECT_LT(pendulum.position().y, -1.5f);
    EXPECT_TRUE(isNear(pendulum.transformPoint({-2, 0, 0}), {0, 0, 0}, 0.02f));
    EXPECT_NEAR(weight.position().y, -1.015f, 0.01f);

    spring.remove();
    pendulum.destroy();
    weight.get<Body2D>().setGravityScale(3);
    world.runSeconds(1);
    // One second of falling at triple gravity covers about 14.7 units from -1.
    EXPECT_NEAR(weight.position().y, -1 - 3 * 9.81f / 2, 0.7f);
}

} // namespace
} // namespace kickstand
