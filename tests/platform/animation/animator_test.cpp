/*
 * Builds small object trees in a TestWorld, runs frames and reads back the poses that an Animator
 * on the root gives its objects. Expected positions follow from clip keys, blend weights and limb
 * lengths. Limb goals and gaze are set from a behaviour's onAnimatorIk callback.
 */
#include "platform/animation/animator.h"
#include "support/test_world.h"

namespace kickstand {
namespace {

AnimationClipPtr held(Vec3 position) {
    return std::make_shared<AnimationClip>(AnimationClip().move("bone", position));
}

TEST(Animator, PlaysAClipFromAnyPointAtAnySpeedWhileEnabled) {
    TestWorld world;
    const Object car = world.create("car");
    const AnimationClip lap =
        AnimationClip{.name = "lap", .length = 4}.move("", {0, 0, 0}, 0).move("", {40, 0, 0}, 4);
    Animator& animator = car.add<Animator>(
        AnimatorSettings{.layers = {{.motions = {{std::make_shared<AnimationClip>(lap)}}}}});

    // The second argument is a share of the clip: 0.75 of 4 seconds starts at second 3, and 1.5
    // seconds later the lap has wrapped round to 0.5, where x is 5.
    animator.play(0, 0.75f);
    world.runSeconds(1.5f);
    EXPECT_NEAR(car.position().x, 5, 0.01f);

    animator.setEnabled(false);
    world.runSeconds(1);
    animator.setEnabled(true);
    // The disabled second adds nothing, so one second at speed 0.2 leads from 5 to 7.
    animator.speed = 0.2f;
    world.runSeconds(1);
    EXPECT_NEAR(car.position().x, 7, 0.01f);
    EXPECT_THROW(animator.play("stroll"), Fault);
}

TEST(Animator, BlendsByParametersAndLayers) {
    TestWorld world;
    const Object bone = world.create("figure").addChild("bone", {0, 1, 0});
    Animator& animator = bone.parent().add<Animator>(AnimatorSettings{
        .layers = {
            {.motions = {{.clip = held({0, 3, 0}), .parameter = "speed", .from = 10, .to = 20},
                         {.clip = held({-1, 0, 0}), .parameter = "right", .to = -1, .additive = true}}},
            {.motions = {{.clip = held({0, 0, 8}), .parameter = "air", .easeTime = 0.1f}}, .weight = 0.5f}}});

    // 15 lies halfway from 10 to 20, so y goes half the way from its rest at 1 to 3. The additive
    // motion puts half of its -1 on top.
    animator.setFloat("speed", 15);
    animator.setFloat("right", -0.5f);
    world.runFrames(2);
    EXPECT_TRUE(isNear(bone.position(), {-0.5f, 2, 0}));

    animator.setBool("air", true);
    world.runFrames(1);
    EXPECT_LT(bone.position().z, 1);
    // Once eased in, the layer's weight of 0.5 mixes (-0.5, 2, 0) and (0, 0, 8) evenly.
    world.runSeconds(1);
    EXPECT_TRUE(isNear(bone.position(), {-0.25f, 1, 4}));
}

struct Reacher : Behaviour {
    void onAnimatorIk() override {
        Animator& animator = object().get<Animator>();
        animator.setIkWeights(Limb::RightFoot, 1, 1);
        if (goal)
            animator.setIkGoal(Limb::RightFoot, *goal);
        animator.lookAt({10, 0, 0.001f}, 0.5f);
    }

    std::optional<Pose> goal;
};

TEST(Animator, ALimbReachesItsGoalOrElseItsAnchor) {
    TestWorld world;
    const Object figure = world.create("figure");
    const Object knee = figure.addChild("thigh").addChild("shin", {0, -0.5f, 0});
    const Object foot = knee.addChild("foot", {0, -0.5f, 0});
    AnimatorSettings settings{.head = figure.addChild("head")};
    settings.limbs[int(Limb::RightFoot)] = {foot, kForward, figure.addChild("anchor", {0, -0.8f, 0}),
                                            figure.addChild("hint", {1, 0, 0})};
    figure.add<Animator>(settings);
    Reacher& reacher = figure.add<Reacher>();

    // With no goal set the foot goes to the anchor, 0.8 away. Two bones of 0.5 then bend into
    // triangles of 0.3, 0.4 and 0.5, with the knee on the hint's side.
    world.runFrames(3);
    EXPECT_TRUE(isNear(foot.position(), {0, -0.8f, 0}));
    EXPECT_TRUE(isNear(knee.position(), {0.3f, -0.4f, 0}));
    EXPECT_GT(knee.forward().x, 0.7f) << "the kneecap faces the hint";
    // The target is almost 90 degrees to the right, yet weight 0.5 gives 37.5 and not 45.
    EXPECT_NEAR(settings.head.eulerAngles().y, 37.5f, 0.1f);

    reacher.goal = {{0.1f, -0.3f, 0.4f}, euler(20, 30, 0)};
    world.runFrames(1);
    EXPECT_TRUE(isNear(foot.position(), reacher.goal->position));
    EXPECT_TRUE(isNear(foot.eulerAngles() * Vec3(1, 1, 0), {20, 30, 0}, 0.1f));

    // The leg is 1 long, so it can only stretch straight towards a goal 5 away.
    reacher.goal->position = {0, 0, 5};
    world.runFrames(1);
    EXPECT_TRUE(isNear(foot.position(), {0, 0, 1}, 0.01f));
}

} // namespace
} // namespace kickstand
