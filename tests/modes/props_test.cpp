/*
 * Runs small scenery and passenger behaviours in bare worlds that hold just the objects they look
 * for. Most of them depend on child order or on object names, so the tests rebuild that layout
 * before adding the component. Time is then advanced to just before and just after the moment
 * something should happen. Handles and refs that turn false show that an object or a joint has
 * been destroyed.
 */
#include "modes/props/decorations.h"
#include "modes/props/traps.h"
#include "modes/taxi.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/body2d.h"
#include "platform/render/mesh_renderer.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "support/test_world.h"

#include <algorithm>

namespace kickstand {
namespace {

Object withHiddenChildren(Object parent, int count) {
    for (int i = 0; i < count; ++i)
        parent.addChild("child").setActive(false);
    return parent;
}

long shownChildren(Object parent) {
    return std::ranges::count_if(parent.children(), &Object::activeSelf);
}

TEST(Props, ThePictureAnimationHoldsEachFrameForItsSteps) {
    TestWorld world;
    const Object poster = world.create("poster");
    MeshRenderer& paper = poster.add<MeshRenderer>(std::make_shared<Mesh>(), std::make_shared<Material>());
    imagechange& animation = poster.add<imagechange>();
    for (int i = 0; i < 4; ++i)
        animation.kuva[i] = std::make_shared<Texture>(Texture{.width = i + 1});
    animation.laskurr = 1;
    paper.material().texture = animation.kuva[0];

    std::string shown;
    for (int step = 0; step < 18; ++step) {
        animation.fixedUpdate();
        shown += std::to_string(paper.material().texture->width);
    }
    // Pictures 2, 4 and 3 get one step each, then 2 is held for eleven and 1 for two. The
    // eighteenth step matches the second, which makes a round of 16 steps.
    EXPECT_EQ(shown, "124322222222222112");
}

TEST(Props, AKnockedOverPedallerShedsHisBicycleFallsAndGoes) {
    TestWorld world;
    const Object pedaller = world.create("pedaller");
    const auto addLimb = [](Object parent) {
        return parent.addChild("limb").add<Rigidbody>(RigidbodySettings{.useGravity = false}).object();
    };
    // The trunk has to be the figure's second child, after a hidden one. It carries two chains of
    // two limbs and then the head, and no limb has gravity yet.
    const Object figure = withHiddenChildren(pedaller.addChild("figure"), 1), trunk = addLimb(figure);
    addLimb(addLimb(trunk));
    addLimb(addLimb(trunk));
    const Object head = addLimb(trunk);
    for (const char* name : {"shadow", "loose", "loose", "loose"})
        pedaller.addChild(name);
    pedaller.add<polkijarigidbody>();

    world.runSeconds(0.15f);
    // Nothing falls at first: the head is still at its starting height after 0.15 s.
    EXPECT_EQ(head.position().y, 0);
    world.runSeconds(3.8f);
    EXPECT_LT(head.position().y, -10);
    world.runSeconds(0.1f);
    EXPECT_FALSE(pedaller);
    // They outlive the pedaller, so they must have left his hierarchy before he was destroyed.
    EXPECT_EQ(world.scene().findAll("loose").size(), 3u);
}

TEST(Props, SwitchesShowTheirChildrenAndEffectsClearThemselvesAway) {
    for (int ride : {0, 999}) {
        TestWorld world;
        world.prefs().setInt(keys::ride, ride);
        const Object town = withHiddenChildren(world.create("town"), 2),
                     pit = withHiddenChildren(world.create("pit"), 3),
                     things = withHiddenChildren(world.create("things"), 6),
                     point = world.create("point", {5, 5, 5});
        town.add<townmaster>();
        pit.add<turbinevarikko>().activatee();
        things.add<randomjutut>().checknow();
        point.setEulerAngles({20, 90, 0}).add<tyontopiste>();
        world.create("blast").add<explosion>();
        world.create("litter").add<poistaja>();
        world.runSeconds(4.1f);

        // The comparison serves as a count: one child shows on ride 0 and none on ride 999.
        EXPECT_EQ(shownChildren(town), ride == 0);
        EXPECT_EQ(shownChildren(pit), 2);
        EXPECT_EQ(shownChildren(things), 1);
        // One check covers place and heading: a point at (0, 1, 0) facing along z gives (0, 1, 1).
        // Left as it was created, the point would give an x of about 5.94.
        EXPECT_TRUE(isNear(point.position() + point.forward(), {0, 1, 1}));
        EXPECT_FALSE(world.tryFind("blast") || world.tryFind("litter"));
        // Comes last because it stops the clock that the steps above run on.
        world.create("brake").add<stopall>();
        world.runFrames(1);
        EXPECT_EQ(world.clock().timeScale(), 0);
    }
}

TEST(FlatPassenger, LetsGoAtTheFirstTouchAndLeavesTheBikesOtherJoints) {
    TestWorld world;
    const Object speaker = world.create("sound1");
    speaker.add<AudioSource>();
    speaker.add<sound1>();
    const Object bottom = world.create("Bottom2");
    world.create("ground", {0, -2, 0}).add<BoxCollider2D>(BoxCollider2DSettings{.size = {20, 1}});

    const Object bike = world.create("mopo"), passenger = world.create("katumies2", {1, 0, 0});
    bike.add<Body2D>();
    Body2D& wheel = world.create("takarengas").add<Body2D>();
    Body2D& body = passenger.add<Body2D>();
    passenger.add<BoxCollider2D>();
    passenger.add<kyytilainen>();
    // The axle leads to the wheel while the seat and the arms lead to the passenger, so the test
    // can tell joints picked by connected body from joints removed wholesale.
    const Ref<HingeJoint2D> axle = bike.add<HingeJoint2D>(Joint2DSettings{.connectedBody = wheel});
    const Ref<HingeJoint2D> seat =
        bike.add<HingeJoint2D>(Joint2DSettings{.connectedBody = body, .anchor = {1, 0}});
    const Ref<SpringJoint2D> arms =
        bike.add<SpringJoint2D>(Joint2DSettings{.connectedBody = body}, Spring2D{});

    ASSERT_TRUE(world.runUntil([&] { return passenger.parent() == bottom; }, 2));
    EXPECT_TRUE(axle);
    EXPECT_FALSE(seat || arms);
    EXPECT_EQ(wheel.settings().mass, 3);
    // The passenger stays for two seconds after the touch: still there at 1.9 s, gone at 2.1 s.
    world.runSeconds(1.9f);
    EXPECT_TRUE(passenger);
    world.runSeconds(0.2f);
    EXPECT_FALSE(passenger);
}

} // namespace
} // namespace kickstand
