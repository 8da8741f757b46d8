/*
 * Builds bikes from the catalogue and checks their parts, their dressing from the store and the
 * movement of their wheels and shock. The first two tests put a bike into a bare test world, where
 * one frame is run before the result is read. The linkage tests ride in a proving ground by short
 * scripts and compare the moving parts with measures taken beforehand. Parts are found by name or
 * tag across the whole world, so a leftover bike would disturb the results.
 */
#include "content/models/bike/bike_model.h"
#include "content/models/bike/catalogue.h"
#include "content/models/bike/paints.h"
#include "content/sounds/engines.h"
#include "content/wiring/bike/bike_dresser.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "riding/bike_animation.h"
#include "riding/spawn/part_levels.h"
#include "shared/keys.h"
#include "support/proving_ground.h"

#include <map>
#include <set>

namespace kickstand {
namespace {

// Builds the model and adds its dresser inside one instantiate call. The builder fills `rig` by
// reference, so it has to run before that call returns. No frame has passed yet when the caller
// gets the rig.
BikeRig addBike(World& world, int model) {
    BikeRig rig;
    world.scene().instantiate({"bike", [&](Object root) {
                                   rig = buildBike(root, bikeModel(world.assets(), model));
                                   root.add<BikeDresser>(model);
                               }});
    return rig;
}

/// The index of a holder's one active variant, or -1 if there is not exactly one.
int shownChild(Object holder) {
    int shown = -1, count = 0;
    for (int i = 0; i < holder.childCount(); ++i)
        if (holder.child(i).activeSelf() && holder.child(i).name() != "Spacer") {
            shown = i;
            ++count;
        }
    // With two active variants `shown` would hold the last one's index, so the count decides.
    return count == 1 ? shown : -1;
}

// Reads the first object with the tag; if there is none, at(0) throws and the test fails.
Color colorOf(World& world, std::string_view tag) {
    return world.scene().findTagged(tag).at(0).get<MeshRenderer>().sharedMaterial()->color;
}

TEST(BikeModels, EveryModelHasWhatTheShopsLookFor) {
    // A multimap, because models 23 and 26 each have two names to look for.
    const std::multimap<int, std::string> specialNames = {
        {6, "crossirunko"}, {15, "turbo2"},      {16, "turbo2"},      {23, "10rkatteet"},
        {23, "Mesh112"},    {25, "takarengas2"}, {26, "takarengas1"}, {26, "bike8katteet"}};
    TestWorld world;
    ASSERT_EQ(std::ssize(bikeCatalogue(world.assets())), kBikeModelCount);
    std::set<std::string> names;
    for (int number = 0; number < kBikeModelCount; ++number) {
        const BikeModel& model = bikeModel(world.assets(), number);
        SCOPED_TRACE(model.name);
        EXPECT_EQ(model.number, number);
        // The insertion reports false for a name that an earlier model already used.
        EXPECT_TRUE(names.insert(model.name).second);
        EXPECT_NO_THROW(engineVoiceNamed(model.voice));

        const BikeRig rig = addBike(world, number);
        world.runFrames(1);
        for (const char* tag : {"body", "body1", "rim1", "rim", "chassis"}) {
            EXPECT_FALSE(world.scene().findTagged(tag).empty()) << tag;
            for (const Object& painted : world.scene().findTagged(tag))
                EXPECT_TRUE(painted.tryGet<MeshRenderer>()) << tag;
        }
        for (const std::string_view tag :
             {"swingarm", "chassis", "rim", "tankki", "lokari", "vannekeha", "tapit", "ratas2"}) {
            // Models 4 and 20 must lack these two tags and the others must have them, so a part
            // that turns up unexpectedly fails as surely as a missing one.
            const bool lacked = (number == 4 || number == 20) && (tag == "tapit" || tag == "ratas2");
            EXPECT_EQ(world.scene().findTagged(tag).empty(), lacked) << tag;
            for (const Object& part : world.scene().findTagged(tag)) {
                EXPECT_FALSE(part.get<MeshCollider>().enabled());
                part.get<MeshCollider>().setEnabled(true);
                // Direct children need mesh colliders as well, except below the swingarm, whose
                // children are left out.
                for (const Object& child : tag == "swingarm" ? std::vector<Object>() : part.children())
                    child.get<MeshCollider>().setEnabled(true);
            }
        }
        for (auto [name, end] = specialNames.equal_range(number); name != end; ++name)
            EXPECT_TRUE(world.tryFind(name->second)) << name->second;

        // Lining the rear wheel up with the swingarm's mark must not move it.
        EXPECT_TRUE(isNear(world.find("WheelBack1").position(), world.find("takarenkaanpaikka").position()));
        // The next model is searched for in the same world, so this one has to go first.
        rig.root.destroy();
    }
}

// Fills the store before the bike exists, mixing usable values with a stage of 9, a negative
// level, a text where a number belongs and a paint number of 500. The nonsense must neither throw
// nor change what is shown.
TEST(BikeDresser, ShowsWhatTheStoreHoldsAndIgnoresNonsense) {
    constexpr int kModel = 5;
    TestWorld world;
    Prefs& prefs = world.prefs();
    prefs.setInt(keys::partStage(PartSlot::Exhaust, kModel), 3);
    prefs.setInt(keys::partStage(PartSlot::Rims, kModel), 2);
    prefs.setInt(keys::partStage(PartSlot::Swingarm, kModel), 4);
    prefs.setInt(keys::partStage(PartSlot::Disc, kModel), 9);
    prefs.setInt(partLevelKey(kModel, PartCategory::Exhaust), 5);
    prefs.setInt(partLevelKey(kModel, PartCategory::Brake), 3);
    prefs.setInt(partLevelKey(kModel, PartCategory::Rim), -2);
    prefs.setText(partLevelKey(kModel, PartCategory::Nitro), "lots");
    prefs.setInt("5rimcolor", 11);
    prefs.setInt("5chassiscolor", 3);
    prefs.setInt("5bodycolor", 12);
    prefs.setInt(keys::usedColor(1), 500);
    prefs.setInt(keys::usedColor(2), 7);
    prefs.setInt(keys::usedColor(4), 1);

    addBike(world, kModel);
    // The body's built colours, taken before the first frame; the stored 12 and 500 must leave
    // them as they are.
    const Color body = colorOf(world, "body"), accent = colorOf(world, "body1");
    world.runFrames(1);

    const std::pair<const char*, int> shown[] = {
        {"putkenpaikka", 3}, {"putkenpaikka1", 4}, {"etukumi", 3},
        {"takakumi", 2},     {"chassisparent", 2}, {"etujarrulevyparent", 0},
        {"WheelBack1", 1},   {"WheelFront1", 0},   {"nitronpaikka", 0}};
    for (const auto& [holder, child] : shown)
        EXPECT_EQ(shownChild(world.find(holder)), child) << holder;
    // Comparing the whole list also proves that no hidden variant carries the tag.
    EXPECT_EQ(world.scene().findTagged("swingarm"),
              std::vector{world.find("chassisparent").child(2).child(2)});
    EXPECT_EQ(colorOf(world, "body"), body);
    EXPECT_EQ(colorOf(world, "body1"), accent);
    // Stored paint numbers count from 1, so 11 is entry 10. The chassis has both a 3 and a 7 in
    // the store, and the 7 wins as entry 6 of the paint menu.
    EXPECT_EQ(colorOf(world, "rim"), colourShopPaints()[10].color);
    EXPECT_EQ(colorOf(world, "chassis"), paintMenuPaints()[6].color);
}

TEST(BikeLinkage, TheWheelsStayOnTheRoadInALeanAndOnTheBikeInAWheelie) {
    constexpr int kModel = 14;
    ProvingGround ride;
    const BikeRig rest = addBike(ride, kModel);
    // Measured before the ride starts; after that only the plain numbers in `rest` are used, not
    // its objects.
    const float forkLength = distance(rest.steer.position(), rest.axleFront.position());
    ride.choose(kModel);
    ride.start();

    ride.play("hold Accel\nwait 6\ntilt 0.5\nwait 1.5");
    for (const Object& wheel : {ride.find("WheelFront"), ride.find("WheelBack")}) {
        // The wheel's right is its axle, whose y is the sine of the lean, so this is the cosine.
        // Below 0.97 the lean is more than about 14 degrees.
        const float upright = std::sqrt(1 - wheel.right().y * wheel.right().y);
        const float round = rest.tyreWidth / 2;
        EXPECT_LT(upright, 0.97f);
        // A tyre with a round section rolls onto its shoulder, so its centre sinks less than a
        // thin disc's would. With a radius of 0.3, a width of 0.1 and a cosine of 0.95, the height
        // is 0.05 + 0.25 * 0.95 = 0.2875.
        EXPECT_NEAR(wheel.position().y, round + (rest.wheelRadius - round) * upright, 0.02f);
    }

    ride.play("tilt 0\nwait 1\nhold Leanback\nuntil bike:wheelie > 25 10");
    // With the front wheel off the road nothing presses the fork in, so it is longer than at rest
    // by its full travel.
    EXPECT_NEAR(distance(ride.find("Steer").position(), ride.find("AxleFront").position()),
                forkLength + rest.travel, 0.01f);
    EXPECT_TRUE(isNear(ride.find("takarenkaanpaikka").position(), ride.find("WheelBack").position(), 0.02f));
}

TEST(BikeLinkage, TheShockKeepsHoldOfTheSwingarmWhereverItsLookAtRests) {
    // The look-at turns it in the town and rests on the wheelie track, where the linkage turns it instead.
    for (const auto& [scene, looks] :
         {std::pair(SceneIndex::Town, true), {SceneIndex::WheelieTrack, false}}) {
        SCOPED_TRACE(scene);
        ProvingGround ride;
        ride.start(scene);
        const Object shock = ride.find("iskarinpaikka"), foot = ride.find("ShockFoot");
        EXPECT_EQ(shock.get<RearLookAt>().toimii, looks);
        // In the swingarm holder's own space a point fixed to the arm keeps its coordinates
        // however the arm turns, so this can be compared after the move.
        const Vec3 footOnArm = ride.find("chassisparent").inverseTransformPoint(foot.position());

        ride.play("hold Accel\nuntil bike:speed > 15 6\nrelease Accel\nmove mopo 0 1.5 0 90\nwait 0.3");
        const float swing = ride.find("chassisparent").localEulerAngles().x;
        // Angles may come back as 0 to 360, so a swing of -5 reads as 355; taking the smaller of
        // 355 and 5 measures it either way.
        EXPECT_GT(std::min(swing, 360 - swing), 2); // the wheel hangs
        EXPECT_TRUE(isNear(ride.find("chassisparent").inverseTransformPoint(foot.position()), footOnArm));
        // The shock must point at its foot to within about 0.8 of a degree.
        EXPECT_GT(dot(shock.forward(), normalized(foot.position() - shock.position())), 0.9999f);
    }
}

} // namespace
} // namespace kickstand
