/*
 * Takes a bike apart for the paint and decal stands: parts are found by tag and hung below the
 * stand, one child for a group, so that a single group can be shown at a time. For painting the
 * groups are then lined up and moved by offsets that depend on the model; for decals they are only
 * hung. Hanging has to come first and in the order of StandGroup, because the later steps look a
 * group up by its child index.
 */
#include "garage/hub/stand_groups.h"

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/world.h"
#include "shared/children.h"

#include <algorithm>
#include <array>

namespace kickstand {
namespace {

using enum StandGroup;

// How far hangGroups switches on mesh colliders: for the tagged parts alone, or for their children
// as well.
enum class Colliders { None, Part, PartAndChildren };

// hangGroups gets one of the two collider fields as a member pointer, so the same loop serves both
// stands.
struct GroupRule {
    std::string_view tag;
    Colliders forPainting, forDecals;
};

/// In the order of `StandGroup`.
constexpr GroupRule kGroups[] = {
    {"swingarm", Colliders::Part, Colliders::None},
    {"chassis", Colliders::PartAndChildren, Colliders::None},
    {"rim", Colliders::Part, Colliders::None},
    {"tankki", Colliders::PartAndChildren, Colliders::PartAndChildren},
    {"lokari", Colliders::PartAndChildren, Colliders::PartAndChildren},
    {"vannekeha", Colliders::PartAndChildren, Colliders::PartAndChildren},
    {"tapit", Colliders::PartAndChildren, Colliders::None},
    {"ratas2", Colliders::PartAndChildren, Colliders::None},
};

/// Metres along the world's x and y, for the groups up to the pegs.
struct ModelOffsets {
    int model;
    // Groups that a row leaves out are zero, which equals kStays, so they do not move. The row of
    // model 4 therefore moves only the mudguard.
    std::array<Vec2, int(Pegs) + 1> offsets;
};

constexpr Vec2 kStays{0, 0};

// clang-format off
constexpr ModelOffsets kOffsets[] = {
    //     swingarm       chassis        spokes         bodywork       mudguard       hoops          pegs
    {0,  {{{-0.2f, 0},    {-0.3f, 0.1f}, kStays,        {-0.1f, 0.2f}, {0.4f, 0.1f}}}},
    {2,  {{kStays,        {0, 0.1f},     kStays,        kStays,        {0.4f, 0.1f}}}},
    {4,  {{kStays,        kStays,        kStays,        kStays,        {0.4f, 0.1f}}}},
    {5,  {{kStays,        {0, 0.2f},     kStays,        kStays,        {0.3f, 0.1f}}}},
    {6,  {{kStays,        {0, -0.1f},    kStays,        {-0.4f, -0.2f},{0.5f, -0.1f}}}},
    {7,  {{kStays,        {0, 0.1f},     kStays,        kStays,        {0.6f, 0.1f}}}},
    {8,  {{kStays,        kStays,        kStays,        {0, -0.2f}}}},
    {9,  {{kStays,        {0.1f, 0},     kStays,        {0, -0.1f},    {0.5f, -0.2f}}}},
    {11, {{{0.7f, -0.5f}, {-0.3f, 0},    kStays,        {0, -0.1f},    {-0.1f, 0}}}},
    {12, {{{0.7f, -0.5f}, kStays,        kStays,        {0, -0.1f},    {-0.1f, 0.1f}}}},
    {13, {{{-0.1f, 0},    {0, -0.05f},   {-0.1f, -0.1f},{0, -0.1f},    {-0.1f, 0.1f}, {-0.1f, -0.1f}}}},
    {14, {{{0.2f, 0},     {0.1f, 0.1f},  kStays,        {0.2f, -0.1f}, {0.7f, 0.2f}}}},
    {15, {{kStays,        {0, -0.1f},    {-0.1f, -0.1f},kStays,        {1.3f, 0.1f},  {-0.1f, -0.1f}}}},
    {16, {{{0.2f, 0},     {0.1f, 0.1f},  {0.3f, -0.2f}, {-0.5f, -0.1f},{1.3f, 0.2f},  {0.3f, -0.2f}}}},
    {17, {{kStays,        {0, 0.1f},     kStays,        kStays,        {0.9f, 0.1f}}}},
    {18, {{{0.5f, -0.1f}, {-0.1f, -0.1f},kStays,        {0.2f, -0.2f}, {0.5f, -0.2f}}}},
    {20, {{kStays,        {0.1f, 0.3f},  kStays,        kStays,        {0.5f, 0.2f}}}},
    {21, {{kStays,        {0.1f, 0.1f},  kStays,        {0.2f, -0.2f}, {1.7f, 0}}}},
    {22, {{kStays,        {0.1f, 0.1f},  kStays,        {0.2f, -0.2f}, {1.7f, 0}}}},
    {23, {{{0.3f, 0.1f},  {0.1f, 0},     kStays,        {-0.2f, -0.2f},{1.4f, -0.2f}}}},
    {25, {{{0, -0.1f},    {0.1f, 0.2f},  kStays,        {-0.2f, 0.2f}, {0, 0.2f},     kStays,        {0.8f, -0.1f}}}},
    {28, {{{0.2f, -0.3f}, {0, -0.1f},    kStays,        {0, -0.1f},    {0, 0.2f}}}},
};
// Used for models without a row, such as 3. The -1 is not searched for, since this entry stands
// outside kOffsets.
constexpr ModelOffsets kOtherOffsets =
    {-1, {{kStays,        {-0.1f, 0.3f}, kStays,        {0, 0.1f},     {0, 0.2f}}}};
// clang-format on

constexpr int kModelsWithLowPegs[] = {6, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23};

// For the two models named here hanging stops at the hoops. The stand then has no child at the
// indices of Pegs and Sprocket, so placePegsAndSprockets must not run.
bool hasPegsAndSprocket(int model) {
    return model != 4 && model != 20;
}

void enableCollider(Object part) {
    if (MeshCollider* collider = part.tryGet<MeshCollider>())
        collider->setEnabled(true);
}

class Stand {
public:
    explicit Stand(Object stand) : stand_(stand) {}

    // Hangs the groups up to and including last, so Hoops gives six rules. The first part found
    // with a tag becomes the group's head directly below the stand, and later parts go below that
    // head, so moving the head moves the whole group.
    void hangGroups(StandGroup last, Colliders GroupRule::*use) const {
        for (const GroupRule& rule : std::span(kGroups, int(last) + 1)) {
            Object head;
            for (const Object part : stand_.world().scene().findTagged(rule.tag)) {
                part.setParent(head ? head : stand_);
                // With None only the head's collider is left as it was; parts hung below a head
                // get theirs switched on under any rule.
                if (rule.*use != Colliders::None || head)
                    enableCollider(part);
                if (rule.*use == Colliders::PartAndChildren)
                    std::ranges::for_each(part.children(), enableCollider);
                // Set at the end of the pass, so the first part is hung on the stand and not on
                // itself.
                if (!head)
                    head = part;
            }
        }
    }

    /// Brings the swingarm, the mudguard and the wheels to the middle of the stand.
    void lineUp() const {
        const auto toMiddle = [this](StandGroup group) {
            return Vec2(stand_.position() - (*this)[group].position());
        };
        // Measured before the spokes move, since afterwards the distance would be zero. The hoops
        // get the same shift and keep their place relative to the spokes: with the stand at x 2,
        // spokes at 1.5 and hoops at 1.4, both move by 0.5 and the hoops end at 1.9.
        const Vec2 wheelShift = toMiddle(Spokes);
        shift(Swingarm, toMiddle(Swingarm));
        // Only x is corrected, so the mudguard keeps its height.
        shift(Mudguard, {toMiddle(Mudguard).x, 0});
        shift(Spokes, wheelShift);
        shift(Hoops, wheelShift);
        (*this)[Hoops].setName("vannekeha");
    }

    // The offsets are added to the positions that lineUp left, so this has to follow it and run
    // once for a hanging.
    void applyOffsets(int model) const {
        const ModelOffsets* row = std::ranges::find(kOffsets, model, &ModelOffsets::model);
        const auto& offsets = (row == std::end(kOffsets) ? kOtherOffsets : *row).offsets;
        for (int group = 0; group < std::ssize(offsets); ++group)
            if (offsets[group] != kStays)
                shift(StandGroup(group), offsets[group]);

        if (model == 0)
            takeDepth(Swingarm, Chassis);
        // For these models the wheels take their depth from the swingarm, because the offsets
        // above change only x and y.
        if (model == 13 || model == 15 || model == 16) {
            takeDepth(Spokes, Swingarm);
            takeDepth(Hoops, Swingarm);
        }
    }

    void placePegsAndSprockets(int model) const {
        (*this)[Pegs].setName("tapit");
        // hangGroups put the later sprockets below the first one. Hanging them all directly on the
        // stand means that the shift and depth below move one sprocket without taking the others
        // along.
        for (const Object sprocket : stand_.world().scene().findTagged(kGroups[int(Sprocket)].tag))
            sprocket.setParent(stand_);
        shift(Sprocket, {-0.4f, 0.3f});
        takeDepth(Sprocket, Chassis, 0.2f);
        shift(Pegs, std::ranges::count(kModelsWithLowPegs, model) ? Vec2(-0.1f, 0.2f) : Vec2(0, 0.4f));
        takeDepth(Pegs, Chassis);
    }

private:
    // The enum value is the child index. This holds only if the stand was empty before hanging and
    // each tag found a part, since a missing group would move the later ones down by one.
    Object operator[](StandGroup group) const { return stand_.child(int(group)); }

    void shift(StandGroup group, Vec2 offset) const {
        (*this)[group].setPosition((*this)[group].position() + Vec3(offset, 0));
    }

    // Keeps x and y and replaces z. A chassis at z 5 with behind at 0.2 puts the group at z 5.2.
    void takeDepth(StandGroup group, StandGroup from, float behind = 0) const {
        (*this)[group].setPosition({Vec2((*this)[group].position()), (*this)[from].position().z + behind});
    }

    Object stand_;
};

} // namespace

void showStandGroup(Object stand, StandGroup group) {
    // The range ends at the last child the stand really has, because the count differs between
    // models and between the two stands.
    showOnlyChild(stand, int(group), 0, stand.childCount() - 1);
}

void hangPartsForPainting(Object stand, int model) {
    const Stand parts(stand);
    parts.hangGroups(hasPegsAndSprocket(model) ? Sprocket : Hoops, &GroupRule::forPainting);
    parts.lineUp();
    parts.applyOffsets(model);
    if (hasPegsAndSprocket(model))
        parts.placePegsAndSprockets(model);
    showStandGroup(stand, Bodywork);
}

void hangPartsForDecals(Object stand) {
    Stand(stand).hangGroups(Hoops, &GroupRule::forDecals);
    showStandGroup(stand, Bodywork);
}

} // namespace kickstand
