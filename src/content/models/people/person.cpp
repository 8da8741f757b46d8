/*
 * Makes a complete townsperson out of a look number. Stacks of rings are wrapped into coloured
 * shapes, and each piece is tied rigidly to one bone, giving one mesh with its skin. `addPerson`
 * builds the matching bones, fetches mesh, material and clips by name through the world's assets,
 * and joins them with a renderer and an animator. The order of `kBones` holds it together: skin
 * weights, bone objects and the clips' bone names are all taken from it or have to agree with it.
 */
#include "content/models/people/person.h"

#include "content/models/rider/rings.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

enum class Legwear { Trousers, Shorts, Skirt };

// Colours are hexadecimal red, green and blue. `longHair` also picks the lighter shoes, and
// `scale` sizes the whole model.
struct PersonLook {
    std::uint32_t skin, hair, top, bottom;
    Legwear legwear;
    bool longHair;
    float scale;
};

constexpr PersonLook kLooks[] = {
    {0xf0c3a0, 0x5a3a22, 0xd8433a, 0x35507a, Legwear::Trousers, false, 1},
    {0xf6d2b5, 0xe8c766, 0xf4f1e8, 0xe2587f, Legwear::Skirt, true, 0.95f},
    {0x9a6644, 0x1f1a18, 0xf3c033, 0x3a3d45, Legwear::Shorts, false, 1.03f},
    {0xf0c3a0, 0xb5502a, 0x2f9e78, 0x2c3550, Legwear::Trousers, true, 0.96f},
    {0xe8b592, 0xc9c9c9, 0x4c78b8, 0xb8a684, Legwear::Trousers, false, 0.98f},
    {0xc68d62, 0x2a1d18, 0xff8a3c, 0xf4f1e8, Legwear::Skirt, true, 0.94f},
    {0xf6d2b5, 0xdcb457, 0x38b6cf, 0x6d7a4c, Legwear::Shorts, false, 1.04f},
    {0x7a4e33, 0x1f1a18, 0x9a62c9, 0x5d7fae, Legwear::Trousers, true, 0.97f},
    {0xf0c3a0, 0x3a2a20, 0xf4f1e8, 0x2e3036, Legwear::Trousers, false, 1.02f},
    {0xf6d2b5, 0x7a4a2a, 0xffd84a, 0x3f66a8, Legwear::Shorts, true, 0.93f},
};

struct PersonBone {
    std::string_view name;
    int parent;
    Vec3 position; ///< From the root.
};

constexpr float kKnee = 0.48f;
// A parent has to stand before its children, because `addPerson` looks it up among the bones
// already made. The right side fills 1 to 3 and the left 4 to 6, so adding `kBonesPerSide` to
// `kShin` gives 6, the left shin.
constexpr PersonBone kBones[] = {{"hips", -1, {0, 0.92f, 0}},           {"right arm", 0, {0.205f, 1.42f, 0}},
                                 {"right thigh", 0, {0.08f, 0.92f, 0}}, {"right shin", 2, {0.08f, kKnee, 0}},
                                 {"left arm", 0, {-0.205f, 1.42f, 0}},  {"left thigh", 0, {-0.08f, 0.92f, 0}},
                                 {"left shin", 5, {-0.08f, kKnee, 0}}};
constexpr int kArm = 1, kThigh = 2, kShin = 3; // on the right; the left side's follow in the same order
constexpr int kBonesPerSide = 3;

constexpr Ring kTop[] = {{0.86f, 0.2f, 0.135f, 0.14f},
                         {1.12f, 0.165f, 0.115f, 0.105f},
                         {1.42f, 0.215f, 0.115f, 0.115f},
                         {1.5f, 0.04f, 0.04f, 0.04f}};
constexpr Ring kSkirt[] = {{0.54f, 0.25f, 0.24f, 0.24f}, {0.89f, 0.18f, 0.12f, 0.125f}};
constexpr Ring kHead[] = {
    {1.48f, 0.04f, 0.04f, 0.04f}, {1.56f, 0.085f, 0.105f, 0.075f}, {1.73f, 0.095f, 0.105f, 0.1f}};
constexpr Ring kSleeve[] = {
    {1.2f, 0.058f, 0.062f, 0.062f}, {1.43f, 0.062f, 0.07f, 0.07f}, {1.465f, 0.005f, 0.005f, 0.005f}};
constexpr Ring kForearm[] = {{0.78f, 0.02f, 0.035f, 0.03f}, {1.22f, 0.048f, 0.052f, 0.052f}};
// The thigh reaches down to 0.44 and the lower leg up to 0.51. This overlap around the knee at
// 0.48 covers the joint, where two rigid pieces would otherwise part as it bends.
constexpr Ring kUpperLeg[] = {{kKnee - 0.04f, 0.068f, 0.075f, 0.07f}, {0.92f, 0.088f, 0.095f, 0.095f}};
constexpr Ring kLowerLeg[] = {{0.05f, 0.045f, 0.048f, 0.048f}, {kKnee + 0.03f, 0.06f, 0.062f, 0.066f}};

struct PersonMesh {
    Shape shape;
    Skin skin;

    void add(const Shape& piece, int bone) {
        shape.add(piece);
        // Resizing leaves earlier weights alone and gives the new bone to just the vertices that
        // were added. With 100 vertices present, a piece of 40 appends 40 weights. The shape must
        // therefore grow first.
        skin.weights.resize(shape.vertices.size(), {.first = std::uint8_t(bone)});
    }
};

Shape form(std::span<const Ring> rings, int sides, std::uint32_t color) {
    return wrapRings(rings, sides).paint(Color::hex(color));
}

Shape headOf(const PersonLook& look) {
    // The hairline climbs from the nape to the brow.
    const float drop = look.longHair ? 0.13f : 0.06f;
    // The lowest ring of hair sits at 1.57 for long hair and at 1.64 for short.
    const Ring hair[] = {{1.7f - drop, 0.112f, 0.118f, 0.125f, -drop},
                         {1.75f, 0.102f, 0.112f, 0.115f},
                         {1.795f, 0.005f, 0.005f, 0.005f}};
    const Shape eye = quad({0.05f, 1.64f, 0.096f}, {0.05f, 1.665f, 0.096f}, {0.028f, 1.665f, 0.103f},
                           {0.028f, 1.64f, 0.103f});
    return form(kHead, 8, look.skin)
        .add(form(hair, 8, look.hair))
        .add(Shape(eye).mirror().paint(Color::hex(0x2a2422)));
}

PersonMesh makePerson(const PersonLook& look) {
    const bool skirt = look.legwear == Legwear::Skirt;
    PersonMesh person;
    person.add(form(kTop, 8, look.top).add(headOf(look)), 0);
    // The skirt goes with the hips, so it doesn't follow the thighs as they swing.
    if (skirt)
        person.add(form(kSkirt, 8, look.bottom), 0);

    // `first` is 0 for the right side and 3 for the left, so both sides share the code below.
    for (const int first : {0, kBonesPerSide}) {
        const auto addLimb = [&](Shape piece, int bone) {
            // Limb pieces are modelled at their true height but at x = 0, so they only need
            // shifting sideways to their bone.
            person.add(piece.move({kBones[first + bone].position.x, 0, 0}), first + bone);
        };
        addLimb(form(kSleeve, 5, look.top).add(form(kForearm, 5, look.skin)), kArm);
        // Trousers colour both parts of the leg, shorts the thigh alone, and under a skirt both
        // are skin.
        addLimb(form(kUpperLeg, 6, skirt ? look.skin : look.bottom), kThigh);
        addLimb(form(kLowerLeg, 6, look.legwear == Legwear::Trousers ? look.bottom : look.skin), kShin);
        // There is no foot bone, so the shoe moves with the shin. Raising it by half its height of
        // 0.07 puts the sole at 0.
        addLimb(box({0.095f, 0.07f, 0.25f})
                    .move({0, 0.035f, 0.05f})
                    .paint(Color::hex(look.longHair ? 0xeeeae2 : 0x34302e)),
                kShin);
    }
    return person;
}

AnimationClip walking() {
    constexpr int kKeys = 8;
    AnimationClip clip{.length = 1.05f};
    // Nine keys cover eight intervals. The last has a phase of a full turn and so repeats the
    // first pose, which lets the clip loop without a jump.
    for (int key = 0; key <= kKeys; ++key) {
        const float time = clip.length * float(key) / kKeys;
        const float phase = 2 * kPi * float(key) / kKeys;
        // The hips dip twice in each cycle, from 0 down to 0.044 below their rest height, and are
        // lowest when the legs are furthest apart.
        clip.move("hips", kBones[0].position + kUp * (0.022f * (std::cos(2 * phase) - 1)), time);
        for (const int first : {0, kBonesPerSide}) {
            const float side = first == 0 ? 1 : -1;
            const float ahead = side * std::sin(phase);
            // This is above zero for half the cycle, while the leg is off the ground, and bends
            // the knee. At key 0 it is 0.88 on the right, a shin angle of about 46 degrees, and 0
            // on the left, which leaves 4.
            const float swinging = glm::max(side * std::cos(phase + 0.5f), 0.0f);
            clip.turn(kBones[first + kThigh].name, euler(-22 * ahead - 10 * swinging, 0, 0), time);
            clip.turn(kBones[first + kShin].name, euler(4 + 48 * swinging, 0, 0), time);
            // The sign is opposite to the thigh's, so each arm swings against the leg on its own
            // side.
            clip.turn(kBones[first + kArm].name, euler(20 * ahead, 0, 5 * side), time);
        }
    }
    return clip;
}

// One held pose without key times. The easing into it comes from the `Motion` in `addPerson`.
AnimationClip sprawling() {
    return AnimationClip()
        .turn("right arm", euler(0, 0, 125))
        .turn("left arm", euler(0, 0, -85))
        .turn("right thigh", euler(-12, 0, 22))
        .turn("right shin", euler(25, 0, 0))
        .turn("left thigh", euler(0, 0, -16))
        .turn("left shin", euler(8, 0, 0));
}

} // namespace

Animator& addPerson(Object root, int look) {
    constexpr float kAnimatedWithin = 70;
    // Going through unsigned keeps a negative look from giving a negative index: 12 becomes 2, and
    // -1 becomes 5.
    look = int(unsigned(look) % std::size(kLooks));
    Assets& assets = root.world().assets();

    const Object model = root.addChild("model");
    std::vector<Object> bones;
    for (const PersonBone& bone : kBones) {
        const Object parent = bone.parent < 0 ? model : bones[bone.parent];
        // The table measures from the root but `setPosition` takes a world position, hence the
        // conversion through the model.
        bones.push_back(parent.addChild(bone.name).setPosition(model.transformPoint(bone.position)));
    }
    // The look is already reduced here, so 2 and 12 ask for the same asset.
    const auto person = assets.get(joined("person", look), [&] { return makePerson(kLooks[look]); });
    const MaterialPtr material = assets.get("person", [] { return Material{.name = "person"}; });
    // Both pointers refer into the one `PersonMesh` and share ownership of it, so the shape and
    // the skin live equally long.
    model.add<SkinnedMeshRenderer>(MeshPtr(person, &person->shape), std::vector{material},
                                   SkinPtr(person, &person->skin), model, bones);
    // Scaling the child leaves the root at full size, along with any collider added there, and
    // keeps the feet on its origin.
    model.setLocalScale(Vec3(kLooks[look].scale));

    const Motion walk{.clip = assets.get("walking", walking)};
    // The parameter's name must match the one that `Pedestrian::beBowled` sets.
    const Motion sprawl{.clip = assets.get("sprawling", sprawling), .parameter = "bowled", .easeTime = 0.12f};
    return root.add<Animator>(AnimatorSettings{.layers = {{{walk, sprawl}}}, .range = kAnimatedWithin});
}

} // namespace kickstand
