/*
 * Exercises the pieces that worlds are built from: centre lines, street plans, terrain and baked
 * scenery. Lines and plans are checked by numbers. What they build is checked by casting rays down
 * into a test world and reading the tag of the surface that is hit, so geometry, colliders and
 * tags are tested together.
 */
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/kit/streets.h"
#include "content/worlds/kit/terrain.h"
#include "platform/physics/physics.h"
#include "support/test_world.h"

#include <set>

namespace kickstand {
namespace {

std::string tagUnder(World& world, Vec3 point) {
    // The ray starts 20 above the point and ends 20 below it. The first hit counts, so ground that
    // covers a road is noticed.
    const auto hit = world.physics().raycast({point + kUp * 20.0f, -kUp}, 40);
    return hit ? hit->object.tag() : "nothing";
}

TEST(CentreLine, BendsAreArcsAndLoopsGoOnRound) {
    const CentreLine loop =
        CentreLine::withBends({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}}, 20, Ends::Joined);
    // Bends of radius 20 take 20 off both ends of each 100 long side, leaving 60, and the four
    // quarter arcs make one full circle. The loop runs clockwise, so a shift of 5 to the right
    // shrinks the radius to 15 and leaves the straights alone.
    EXPECT_NEAR(loop.length(), 4 * 60 + 2 * kPi * 20, 0.1f);
    EXPECT_NEAR(loop.shifted(5).length(), 4 * 60 + 2 * kPi * 15, 0.3f);

    const Station station = loop.nearest({-7, 3, 41});
    EXPECT_TRUE(isNear(station.position, {0, 0, 41}, 0.01f));
    EXPECT_TRUE(isNear(station.right, kRight));
    // Distances wrap round on a joined line, negative ones too, so two lengths back is the same
    // spot.
    EXPECT_TRUE(isNear(loop.at(station.distance - 2 * loop.length()).position, station.position, 0.01f));
    EXPECT_LT(loop.banked(10, 40).nearest({0, 0, 100}).right.y, -0.1f)
        << "the inside of a bend is the low side";
}

TEST(StreetPlan, FindsCrossingsAndStreetsThatEndOnOthers) {
    const StreetPlan plan({
        {"ring", CentreLine::withBends({{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}}, 30,
                                       Ends::Joined)},
        {"across", CentreLine({{-100, 0, 0}, {100, 0, 0}})},
        {"dead end", CentreLine({{0, 0, -100}, {0, 0, 50}})},
    });
    std::multiset<std::size_t> arms;
    for (const Junction& junction : plan.junctions())
        arms.insert(junction.arms.size());
    // The street across ends on the ring twice and the dead end starts on it once, which makes
    // three junctions of three arms. The fourth is where those two streets cross at the origin.
    EXPECT_EQ(arms, (std::multiset<std::size_t>{3, 3, 3, 4}));

    TestWorld world;
    addScenery(world.create("streets"), "streets", [&](Scenery& scenery) { addStreets(scenery, plan); });
    for (const Street& street : plan.streets())
        for (const Station& station : street.lane().every(1.7f))
            ASSERT_EQ(tagUnder(world, station.position), surface::street)
                << street.name << " " << station.distance;
}

TEST(Terrain, NeverBreaksThroughABankedRoadThatItCarries) {
    const CentreLine road =
        CentreLine::through({{-60, 0, 0}, {0, 6, 55}, {60, 1, 0}, {0, -3, -40}}, Ends::Joined).banked(12, 50);
    TestWorld world;
    addScenery(world.create("hill"), "hill", [&](Scenery& scenery) {
        Terrain terrain({.area = {-120, -120, 240, 240}, .height = [](Vec2 place) {
                             return 15 * mound(place, {30, 20}, 90);
                         }});
        // The terrain has to know the road before addTo() builds it, or the hill could cover the
        // road.
        terrain.carry(road, 10);
        addRoad(scenery, road);
        terrain.addTo(scenery);
    });
    for (const Station& station : road.every(1.3f)) {
        // The outer two samples lie near the road's edges, where banking lifts one side and lowers
        // the other.
        for (float across : {-3.8f, 0.7f, 3.8f})
            ASSERT_EQ(tagUnder(world, station.beside(across)), surface::street) << station.distance;
        ASSERT_EQ(tagUnder(world, station.beside(9)), surface::grass);
    }
}

TEST(Scenery, InATemplateIsBakedOnceAndGoesWhereItsCopyGoes) {
    int bakes = 0;
    const Template tile{"tile", [&](Object root) {
                            addScenery(root, "tile", [&](Scenery& scenery) {
                                ++bakes;
                                EXPECT_TRUE(scenery.tryPlace(ramp(), {0, 0, 30}));
                                // The second ramp, 6 from the first and turned by 90 degrees, must
                                // be refused, so the tile holds just one.
                                EXPECT_FALSE(scenery.tryPlace(ramp(), {6, 0, 30}, 90));
                            });
                        }};
    TestWorld world;
    world.scene().instantiate(tile);
    world.scene().instantiate(tile, {{500, 0, 0}, euler(0, 90, 0)});
    EXPECT_EQ(bakes, 1);
    EXPECT_EQ(tagUnder(world, {0, 0, 30}), surface::ramp);
    // The copy's quarter turn takes (0, 0, 30) to (30, 0, 0), and its offset adds 500. A ramp at
    // (500, 0, 30) would mean that the turn was ignored.
    EXPECT_EQ(tagUnder(world, {530, 0, 0}), surface::ramp);
    EXPECT_EQ(tagUnder(world, {500, 0, 30}), "nothing");
}

} // namespace
} // namespace kickstand
