/*
 * Makes the skinned body that a rider wears, garment by garment. Each is shaped round its own
 * bone, from rings for trunk, sleeves and legs or from lofts and tubes for gloves and boots, and
 * given its patch of the clothes texture. The `Tailor` moves it to the rest pose, weighs its
 * vertices along a chain of bones and mirrors it for the left side. Last, a second mesh without
 * trunk and shoulders is picked out of the finished one, which relies on the trunk having been
 * sewn first.
 */
#include "content/models/rider/body_mesh.h"

#include "content/models/rider/rings.h"
#include "content/models/rider/skeleton.h"

#include <algorithm>

namespace kickstand {

namespace {

using enum Bone;

// Each list is measured from the bone that it is added at.
constexpr Ring kTrunk[] = {
    {-0.115f, 0.02f, 0.02f, 0.03f},  {-0.09f, 0.135f, 0.07f, 0.1f},    {-0.02f, 0.175f, 0.1f, 0.13f},
    {0.07f, 0.162f, 0.105f, 0.115f}, {0.085f, 0.172f, 0.116f, 0.124f}, {0.17f, 0.16f, 0.112f, 0.11f},
    {0.28f, 0.175f, 0.125f, 0.12f},  {0.38f, 0.19f, 0.132f, 0.135f},   {0.46f, 0.19f, 0.105f, 0.125f},
    {0.515f, 0.14f, 0.072f, 0.095f}, {0.54f, 0.075f, 0.066f, 0.07f},   {0.565f, 0.066f, 0.066f, 0.064f},
    {0.566f, 0.01f, 0.01f, 0.01f}};

// Heights run from the wrist up past the shoulder, where the last ring shrinks to 0.005 and all
// but closes the tube.
constexpr Ring kSleeve[] = {
    {-0.54f, 0.036f, 0.036f, 0.036f}, {-0.47f, 0.046f, 0.046f, 0.046f}, {-0.38f, 0.052f, 0.05f, 0.058f},
    {-0.31f, 0.054f, 0.05f, 0.075f},  {-0.25f, 0.055f, 0.055f, 0.06f},  {-0.12f, 0.061f, 0.066f, 0.064f},
    {-0.02f, 0.07f, 0.076f, 0.076f},  {0.04f, 0.054f, 0.06f, 0.06f},    {0.066f, 0.005f, 0.005f, 0.005f}};

constexpr Ring kTrouserLeg[] = {
    {-0.68f, 0.05f, 0.05f, 0.055f},  {-0.6f, 0.06f, 0.06f, 0.07f},    {-0.51f, 0.064f, 0.074f, 0.064f},
    {-0.44f, 0.068f, 0.105f, 0.06f}, {-0.37f, 0.07f, 0.078f, 0.068f}, {-0.2f, 0.084f, 0.09f, 0.088f},
    {-0.03f, 0.09f, 0.095f, 0.095f}, {0.05f, 0.064f, 0.068f, 0.068f}, {0.08f, 0.005f, 0.005f, 0.005f}};

// The last ring steps inwards just 0.003 above the widest, which turns the edge in and makes the
// cuff look thick.
constexpr Ring kCuff[] = {{-0.025f, 0.012f, 0.012f, 0.012f},
                          {-0.008f, 0.032f, 0.032f, 0.032f},
                          {0.02f, 0.036f, 0.036f, 0.036f},
                          {0.075f, 0.048f, 0.048f, 0.048f},
                          {0.078f, 0.036f, 0.036f, 0.036f}};
constexpr Ring kCuffStrap[] = {{0.018f, 0.038f, 0.038f, 0.038f}, {0.036f, 0.042f, 0.042f, 0.042f}};

constexpr Ring kBootShaft[] = {{-0.04f, 0.044f, 0.055f, 0.055f},
                               {0.05f, 0.05f, 0.058f, 0.056f},
                               {0.24f, 0.067f, 0.074f, 0.076f, -0.018f},
                               {0.245f, 0.05f, 0.05f, 0.055f, -0.018f}};
constexpr Ring kBootStrap[] = {{0.15f, 0.062f, 0.07f, 0.07f, -0.01f},
                               {0.185f, 0.065f, 0.073f, 0.074f, -0.012f}};

constexpr int kTrunkSides = 14;
constexpr int kLimbSides = 10;
constexpr int kBootSides = 8;
constexpr Facets kFingerFacets{.sides = 5};
constexpr Facets kRounded{.crease = 75};

/// Gives a shape the one colour of a patch.
Shape plain(Shape shape, Rect patch) {
    // One texture point for the whole shape, so no gradient or seam shows on it.
    for (Vertex& vertex : shape.vertices)
        vertex.uv = patch.centre();
    return shape;
}

/// An upright slice of a hand or a foot, facing forward.
Path slice(Vec3 centre, Vec2 radii) {
    return placed(ellipse(radii, 8, 2.6f), {centre});
}

/// A finger curled over the top of the grip and round under it.
Shape finger(float x, float lastAngle) {
    constexpr float kCurl = 0.031f;
    constexpr int kJoints = 4;
    Path path{{x, 0.038f, -0.008f}};
    for (int joint = 0; joint < kJoints; ++joint) {
        // Angles go from the top of the grip, over its front and underneath. A last angle of 215
        // gives joints at 35, 95, 155 and 215 degrees, the last one below and behind the grip's
        // centre.
        const float angle = radians(lerp(35, lastAngle, float(joint) / (kJoints - 1)));
        path.push_back({x, kCurl * std::cos(angle), kCurl * std::sin(angle)});
    }
    return taperedTube(path, {0.0128f, 0.012f, 0.0098f}, kFingerFacets);
}

/// A right hand closed round a grip that runs along x through the origin.
Shape gloveOnGrip() {
    const Quat cocked = euler(-17, 0, 0); // the wrist is dropped, which shows the fingers to the rider
    // The hand is shaped uncocked and turned as a whole at the end. The wrist is turned back
    // beforehand, so that it lands exactly on `kWristFromGrip`.
    Shape hand =
        loft({slice(inverse(cocked) * kWristFromGrip, {0.029f, 0.025f}),
              slice({0.004f, 0.036f, -0.05f}, {0.043f, 0.024f}),
              slice({0, 0.032f, -0.012f}, {0.048f, 0.019f}), slice({0, 0.029f, 0.008f}, {0.045f, 0.012f})},
             kRounded);
    hand.add(finger(-0.034f, 215))
        .add(finger(-0.011f, 225))
        .add(finger(0.012f, 215))
        .add(finger(0.034f, 190));
    // The thumb goes round the other way: from behind the grip on its -x side, down and under it.
    hand.add(taperedTube({{-0.018f, 0.032f, -0.066f},
                          {-0.05f, 0.014f, -0.042f},
                          {-0.058f, -0.014f, -0.022f},
                          {-0.05f, -0.027f, 0.006f}},
                         {0.02f, 0.014f, 0.011f}, kFingerFacets));

    const Shape knuckles = taperedTube({{-0.04f, 0.043f, -0.02f},
                                        {-0.016f, 0.048f, -0.016f},
                                        {0.016f, 0.048f, -0.017f},
                                        {0.04f, 0.042f, -0.023f}},
                                       {0.007f, 0.009f, 0.009f, 0.007f}, kFingerFacets);
    // Glove and knuckles are coloured before they are joined, since `plain` recolours every vertex
    // it is given.
    return plain(hand, ClothesPatch::glove).add(plain(knuckles, ClothesPatch::trim)).rotate(cocked);
}

/// The foot of a boot, from its ankle.
Shape bootFoot() {
    // The origin is the ankle, so this is a height of 0.02 above the bottom of the sole.
    constexpr float kWelt = 0.02f - kAnkleFromSole.y;
    // Each slice spans from 0.008 below the welt up to `top`. Its bottom is thus 0.012 above the
    // ground, inside the sole, and no gap shows between them.
    const auto upper = [](float z, float halfWidth, float top) {
        return slice({0, (top + kWelt - 0.008f) / 2, z}, {halfWidth, (top - kWelt + 0.008f) / 2});
    };
    const Shape foot =
        loft({upper(-0.068f, 0.03f, -0.01f), upper(-0.035f, 0.047f, 0.02f), upper(0.045f, 0.05f, 0.025f),
              upper(0.12f, 0.052f, -0.012f), upper(0.18f, 0.04f, -0.02f), upper(0.198f, 0.022f, -0.04f)},
             kRounded);
    const Outline tread{{-0.032f, -0.072f}, {0.032f, -0.072f}, {0.046f, -0.035f}, {0.053f, 0.125f},
                        {0.028f, 0.2f},     {-0.028f, 0.2f},   {-0.053f, 0.125f}, {-0.046f, -0.035f}};
    // The tread is drawn in x and y, and the turn lays it flat with its length along z. Lifting it
    // by half its thickness of 0.022 puts its underside at the bottom of the boot.
    const Shape sole = extrude(tread, 0.022f).rotate(90, 0, 0).move({0, 0.011f - kAnkleFromSole.y, 0});
    return plain(foot, ClothesPatch::boot).add(plain(sole, ClothesPatch::rubber));
}

/// Sews garments onto the skeleton. Those of a limb are made for the right side and mirrored for the left.
class Tailor {
public:
    /// `garment` is measured from the bone `at` and moves with the bones of `chain`, each of which takes over
    /// from the one before within `blend` metres of its joint.
    void add(Shape garment, Side side, Bone at, std::initializer_list<Bone> chain, float blend = 0) {
        // The move comes before the weighing, because `weightAt` compares heights with the joints
        // of the rest pose.
        garment.move(restPosition(at));
        // Weights are appended in the order of the vertices, and the shape follows in the same
        // call, so both lists stay in step.
        for (const Vertex& vertex : garment.vertices)
            skin_.weights.push_back(weightAt(vertex.position.y, side, chain, blend));
        shape_.add(garment.scale(onSide(side, Vec3(1))));
    }

    BodyMesh finish() { return {.mesh = std::move(shape_), .skin = std::move(skin_)}; }

private:
    // Starts wholly on the first bone and goes along the chain, a later joint replacing the result
    // of an earlier one. With a blend of 0.065, a vertex level with a joint is shared half and
    // half, and one 0.065 beyond it belongs wholly to the next bone. Chains of one bone skip the
    // loop, so their blend of 0 is never divided by.
    static BoneWeight weightAt(float y, Side side, std::span<const Bone> chain, float blend) {
        const auto index = [&](Bone bone) { return std::uint8_t(onSide(side, bone)); };
        BoneWeight weight{.first = index(chain[0])};
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const float joint = restPosition(chain[i]).y;
            // Distance beyond the joint in the direction of the chain, which climbs in the spine
            // and descends in arms and legs.
            const float past = joint > restPosition(chain[i - 1]).y ? y - joint : joint - y;
            if (past > -blend)
                weight = {index(chain[i - 1]), index(chain[i]), inverseLerp(-blend, blend, past)};
        }
        return weight;
    }

    Shape shape_;
    Skin skin_;
};

/// The triangles after the trunk's, less those of the shoulders.
Mesh limbsOf(const Mesh& body, std::size_t trunkIndices) {
    // Seven tenths of the way from elbow to shoulder in the rest pose, where height alone tells
    // the shoulder from the rest of the arm.
    const float cut = restPosition(RightForeArm).y + 0.7f * kUpperArmLength;
    // All vertices are kept, even unused ones, so that the indices and the body's skin weights fit
    // this mesh too.
    Mesh limbs{.vertices = body.vertices};
    for (std::size_t first = trunkIndices; first < body.indices.size(); first += 3) {
        const auto corners = std::span(body.indices).subspan(first, 3);
        // A triangle with even one corner at or above the cut is dropped whole.
        if (std::ranges::all_of(corners,
                                [&](std::uint32_t corner) { return body.vertices[corner].position.y < cut; }))
            limbs.indices.insert(limbs.indices.end(), corners.begin(), corners.end());
    }
    return limbs;
}

} // namespace

BodyMesh makeBodyMesh() {
    constexpr float kJointBlend = 0.065f;
    const Shape trunk = wrapRings(kTrunk, kTrunkSides, ClothesPatch::trunk);
    const Shape sleeve = wrapRings(kSleeve, kLimbSides, ClothesPatch::sleeve);
    const Shape cuff = plain(wrapRings(kCuff, kLimbSides), ClothesPatch::glove)
                           .add(plain(wrapRings(kCuffStrap, kLimbSides), ClothesPatch::trim));
    // Moves the origin from the grip to the wrist and takes out the angles of a hand on the grip,
    // so that the glove suits the hand bone at rest.
    const Shape glove = gloveOnGrip().move(-kWristFromGrip).rotate(-kHandOnGripAngles);
    const Shape leg = wrapRings(kTrouserLeg, kLimbSides, ClothesPatch::leg);
    const Shape shaft = plain(wrapRings(kBootShaft, kBootSides), ClothesPatch::boot)
                            .add(plain(wrapRings(kBootStrap, kBootSides), ClothesPatch::trim));
    const Shape foot = bootFoot();

    Tailor tailor;
    // Has to be sewn first: `limbsOf` takes the leading `trunk.indices.size()` indices to be the
    // trunk's.
    tailor.add(trunk, Side::Right, Hips, {Hips, Spine, Spine1, Spine2}, kJointBlend);
    for (const Side side : kSides) {
        // `add` takes its garment by value, so the same piece can be sewn on for both sides.
        tailor.add(sleeve, side, RightArm, {RightArm, RightForeArm}, kJointBlend);
        // Placed at the hand but moved by the forearm, so that bending the wrist leaves the cuff
        // alone. The boot's shaft follows the lower leg in the same way.
        tailor.add(cuff, side, RightHand, {RightForeArm});
        tailor.add(glove, side, RightHand, {RightHand});
        tailor.add(leg, side, RightUpLeg, {RightUpLeg, RightLeg}, kJointBlend);
        tailor.add(shaft, side, RightFoot, {RightLeg});
        tailor.add(foot, side, RightFoot, {RightFoot});
    }
    BodyMesh body = tailor.finish();
    body.limbs = limbsOf(body.mesh, trunk.indices.size());
    return body;
}

} // namespace kickstand
