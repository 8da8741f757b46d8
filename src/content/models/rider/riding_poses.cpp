/*
 * Works out a rider's poses and limb rigs from the measurements of a saddle. stanceFor bends the
 * trunk until the arms can reach the grips; the clips then set the trunk's bones and move named
 * marks on the root, to which the limb rigs tie hands, feet, elbows and knees. The marks made by
 * armOf and legOf must bear the names that the clips use, which is why both go through `marker`.
 * ridingAnimator stacks the clips in layers and fades them by parameters such as speed.
 */
#include "content/models/rider/riding_poses.h"

namespace kickstand {

namespace {

constexpr Vec3 kHipsOnSeat{0, 0.085f, 0};
constexpr float kArmLength = kUpperArmLength + kForearmLength;
constexpr float kLegLength = kThighLength + kShinLength;

// How much of the arm's length lies between shoulder and wrist.
constexpr float kLongestReach = 0.92f;
constexpr float kShortestReach = 0.84f;

constexpr float kMostPitch = 65;    // degrees that the back leans forward
constexpr float kRoomOnSeat = 0.1f; // metres that the hips may slide back

/// The shares of the back's pitch that its bones take. The neck and the head give it all back.
constexpr std::pair<Bone, float> kBackCurve[] = {{Bone::Hips, 0.45f},   {Bone::Spine, 0.35f},
                                                 {Bone::Spine1, 0.25f}, {Bone::Spine2, 0.15f},
                                                 {Bone::Neck, -0.5f},   {Bone::Head, -0.7f}};

std::string marker(Side side, std::string_view what) {
    return (side == Side::Left ? "Left" : "Right") + std::string(what);
}

/// The set of the trunk.
struct Stance {
    Vec3 hips;
    float pitch = 0;

    // Climbs from the hips to the right shoulder, turning each rest offset by the pitch gathered
    // so far: at 20 degrees these are 9, 16, 21 and 24. Shares are matched by index, so kBackCurve
    // must begin with the same four bones in this order.
    Vec3 shoulder() const {
        constexpr Bone kWayUp[] = {Bone::Hips, Bone::Spine, Bone::Spine1, Bone::Spine2, Bone::RightArm};
        Vec3 point = hips;
        float angle = 0;
        for (std::size_t i = 0; i + 1 < std::size(kWayUp); ++i) {
            angle += pitch * kBackCurve[i].second;
            point += euler(angle, 0, 0) * (restPosition(kWayUp[i + 1]) - restPosition(kWayUp[i]));
        }
        return point;
    }
};

/// 0 for high bars, 1 for clip-ons.
float sportiness(const Saddle& saddle) {
    // A grip 0.175 above the root gives 0.5.
    return inverseLerp(0.28f, 0.07f, saddle.grip.y);
}

/// Leans forward by `pitch`, or further if the grips are out of reach, and slides back if they are too near.
Stance stanceFor(const Saddle& saddle, Vec3 hips, float pitch) {
    constexpr float kSlide = 0.005f;
    Stance stance{hips, pitch};
    const auto reach = [&] { return distance(stance.shoulder(), saddle.grip + kWristFromGrip) / kArmLength; };
    // Pitch goes up a degree at a time until the wrist is within 0.92 of the arm's length, or
    // stops at 65 if that is not enough.
    while (reach() > kLongestReach && stance.pitch < kMostPitch)
        ++stance.pitch;
    // The limit on the slide ends the loop even if the arms stay too bent.
    while (reach() < kShortestReach && stance.hips.z > hips.z - kRoomOnSeat)
        stance.hips.z -= kSlide;
    return stance;
}

AnimationClip poseOf(const Stance& stance) {
    AnimationClip pose;
    pose.move(boneName(Bone::Hips), stance.hips);
    for (const auto& [bone, share] : kBackCurve)
        pose.turn(boneName(bone), euler(stance.pitch * share, 0, 0));
    return pose;
}

// Returns a reference to the caller's temporary, so the result must be copied before that
// expression ends, as both callers do by returning it.
AnimationClip& withElbowsAt(AnimationClip&& pose, Vec3 right) {
    for (const Side side : kSides)
        pose.move(marker(side, "Elbow"), onSide(side, right));
    return pose;
}

AnimationClip crouching(const Saddle& saddle) {
    return withElbowsAt(poseOf(stanceFor(saddle, kHipsOnSeat, lerp(12, 60, sportiness(saddle)))),
                        saddle.grip + Vec3(0.3f, -0.45f, -0.3f));
}

/// Up off the seat, as far as the legs allow.
AnimationClip airborne(const Saddle& saddle) {
    const Vec3 raised = kHipsOnSeat + Vec3(0, 0.15f, 0.07f);
    // The hips lie on the bike's middle plane, so the ankle's sideways offset is dropped. From the
    // ankle the hips are then set towards `raised`, no further off than 0.93 of the leg; the max
    // below keeps short legs from pulling them under or behind their place on the seat.
    const Vec3 ankle = Vec3(0, 1, 1) * (saddle.peg + kAnkleFromSole);
    const Vec3 hips = moveTowards(ankle, raised, 0.93f * kLegLength);
    return withElbowsAt(
        poseOf(stanceFor(saddle, glm::max(hips, kHipsOnSeat), lerp(22, 48, sportiness(saddle)))),
        saddle.grip + Vec3(0.6f, 0, -0.3f));
}

/// Hips and knee to the inside of a turn. It is added to a pose.
AnimationClip hangingOff(Side side) {
    const auto roll = [&](float angle) { return euler(0, 0, -float(side) * angle); };
    return AnimationClip()
        .move(boneName(Bone::Hips), onSide(side, {0.07f, 0, 0}))
        .turn(boneName(Bone::Hips), roll(6))
        .move(marker(side, "Knee"), onSide(side, {0.55f, 0, 0}));
}

/// Weight forward (1) or back (-1). It is added to a pose.
AnimationClip sliding(float way) {
    return AnimationClip().move(boneName(Bone::Hips), {0, 0, 0.07f * way});
}

/// 0 where a seated rider stands flat-footed, 1 where he needs his toes and half a buttock.
float tallness(const Saddle& saddle) {
    return inverseLerp(0.76f, 0.95f, -saddle.ground);
}

/// Where the right sole meets the ground, beside the bike and clear of the peg.
Pose foothold(const Saddle& saddle, float along) {
    constexpr float kToeLength = 0.11f;
    // At tallness 0.5 the foot tips 19 degrees, and its mark rises by 0.11 * sin 19, about 0.036,
    // so that the toes stay on the ground.
    const float tiptoe = 38 * tallness(saddle);
    const float outward = glm::max(saddle.peg.x + 0.1f, lerp(0.38f, 0.29f, tallness(saddle)));
    const float stride = lerp(0.3f, 0.1f, inverseLerp(0.55f, 0.85f, -saddle.ground));
    return {{outward, saddle.ground + kToeLength * std::sin(radians(tiptoe)), stride + along},
            euler(tiptoe, 12, 0)};
}

void placeFoot(AnimationClip& clip, Side side, const Pose& right, float time = 0) {
    // Mirrors the right foot: the yaw changes sign with the side, the pitch does not, and roll is
    // dropped.
    const Vec3 angles = eulerAngles(right.rotation);
    clip.move(marker(side, "Foothold"), onSide(side, right.position), time);
    clip.turn(marker(side, "Foothold"), euler(angles.x, float(side) * angles.y, 0), time);
}

AnimationClip footDown(const Saddle& saddle, const Stance& seated) {
    const float tall = tallness(saddle);
    const float roll = 14 * tall;
    AnimationClip pose;
    pose.move(boneName(Bone::Hips), seated.hips + Vec3(-0.06f, -0.03f, 0) * tall);
    // The clip sets the whole turn of hips and spine, so it carries their shares of the seated
    // pitch as well as the roll. The spine rolls back by 1.3 times the hips' roll: 14 degrees
    // against -18.2 leaves the upper body at -4.2.
    pose.turn(boneName(Bone::Hips), euler(0, 0, roll) * euler(seated.pitch * kBackCurve[0].second, 0, 0));
    pose.turn(boneName(Bone::Spine),
              euler(0, 0, -1.3f * roll) * euler(seated.pitch * kBackCurve[1].second, 0, 0));
    pose.move(marker(Side::Left, "Knee"), {-0.55f, -0.2f, 1});
    placeFoot(pose, Side::Left, foothold(saddle, 0));
    return pose;
}

/// Walks the bike backward, with the right hand off the throttle and on the thigh.
AnimationClip paddling(const Saddle& saddle) {
    constexpr float kCycle = 0.9f; // seconds
    constexpr Vec2 kSteps[] = {
        {-0.12f, 0}, {0, 0}, {0.12f, 0}, {0, 0.08f}}; // along the bike, and off the ground
    constexpr int kCount = std::size(kSteps);
    AnimationClip clip{.length = kCycle};
    for (const Side side : kSides) {
        for (int key = 0; key <= kCount; ++key) {
            // The last key wraps round to the first step, so the cycle closes. The left foot
            // starts at step 0 and the right at step 2, so while one is lifted the other is in the
            // middle of its push.
            const Vec2 step = kSteps[(key + (side == Side::Left ? 0 : kCount / 2)) % kCount];
            Pose foot = foothold(saddle, step.x);
            foot.position.y += step.y;
            placeFoot(clip, side, foot, kCycle * float(key) / kCount);
        }
        clip.move(marker(side, "Knee"), onSide(side, {0.55f, -0.2f, 1}));
    }
    clip.move(marker(Side::Right, "Handhold"), {0.16f, 0.08f, 0.22f});
    return clip.turn(marker(Side::Right, "Handhold"), euler(35, -30, 0));
}

// Adds its marks as children of the root, so it is to run once for each side of a figure.
LimbRig armOf(Object root, const Skeleton& skeleton, const Saddle& saddle, Side side) {
    return {.end = skeleton[onSide(side, Bone::RightHand)],
            .bend = -kForward,
            .anchor = root.addChild(marker(side, "Handhold"), onSide(side, saddle.grip)),
            .hint =
                root.addChild(marker(side, "Elbow"), onSide(side, saddle.grip + Vec3(0.4f, -0.3f, -0.4f))),
            .hold = {onSide(side, kWristFromGrip), euler(kHandOnGripAngles)},
            .spine = skeleton[Bone::Spine]};
}

LimbRig legOf(Object root, const Skeleton& skeleton, const Saddle& saddle, Side side) {
    return {.end = skeleton[onSide(side, Bone::RightFoot)],
            .bend = kForward,
            .anchor = root.addChild(marker(side, "Foothold"), onSide(side, saddle.peg))
                          .setLocalRotation(soleOnPeg(saddle, side)),
            .hint = root.addChild(marker(side, "Knee"), onSide(side, {saddle.peg.x + 0.22f, 0.1f, 1})),
            .hold = {kAnkleFromSole}};
}

AnimationClipPtr shared(AnimationClip clip) {
    return std::make_shared<AnimationClip>(std::move(clip));
}

} // namespace

Quat soleOnPeg(const Saddle& saddle, Side side) {
    return euler(lerp(32, -12, inverseLerp(-0.15f, 0.55f, saddle.peg.z)), float(side) * 7, 0);
}

AnimatorSettings ridingAnimator(Object root, const Skeleton& skeleton, const Saddle& saddle) {
    constexpr float kEase = 0.15f;
    const Stance seated = stanceFor(saddle, kHipsOnSeat, lerp(5, 38, sportiness(saddle)));
    const AnimationClipPtr left = shared(hangingOff(Side::Left));
    const AnimationClipPtr right = shared(hangingOff(Side::Right));
    const AnimationClipPtr paddle = shared(paddling(saddle));
    const auto added = [](AnimationClipPtr clip, const char* parameter, float to) {
        return Motion{.clip = clip, .parameter = parameter, .to = to, .easeTime = kEase, .additive = true};
    };

    AnimatorSettings settings{.head = skeleton[Bone::Head]};
    // The crouch grows from speed 55 to 150, so 102.5 is halfway. Ranges may run downward: the
    // airborne pose comes in as grounded falls from 1 to 0, and the left foot goes down as speed
    // falls from 7 to 2.
    settings.layers = {
        {{{shared(poseOf(seated))},
          {shared(crouching(saddle)), "speed", 55, 150, kEase},
          {shared(airborne(saddle)), "grounded", 1, 0, kEase}}},
        {{added(left, "right", -1), added(right, "right", 1), added(left, "lean", -1),
          added(right, "lean", 1), added(shared(sliding(-1)), "moveAlong", -1),
          added(shared(sliding(1)), "moveAlong", 1)}},
        {{{paddle, "reverseSpeed", 0, 0.1f, kEase}}},
        {{{shared(footDown(saddle, seated)), "speed", 7, 2, kEase / 2}, {paddle, "speed", -0.5f, -1, kEase}}},
    };
    // Layers 2 and 3, counted from 0, hold the poses that put feet to the ground; reordering the
    // layers means changing these indices.
    if (saddle.standsAlone)
        settings.layers[2] = settings.layers[3] = {};
    settings.limbs = {armOf(root, skeleton, saddle, Side::Left), armOf(root, skeleton, saddle, Side::Right),
                      legOf(root, skeleton, saddle, Side::Left), legOf(root, skeleton, saddle, Side::Right)};
    return settings;
}

} // namespace kickstand
