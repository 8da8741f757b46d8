/*
 * Pins down the conventions of the maths that other code relies on: the signs and order of
 * rotations, the range of angles read back, the rounding of halves and the bounds of random
 * integers.
 */
#include "support/test_world.h"

#include <set>

namespace kickstand {
namespace {

TEST(Math, PositivePitchLowersTheNoseAndPositiveYawTurnsRight) {
    EXPECT_TRUE(isNear(euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(isNear(euler(0, 90, 0) * kForward, kRight));
    // Roll takes up to the left, then yaw takes left to forward. In the other order yaw would
    // leave up alone and the result would be left.
    EXPECT_TRUE(isNear(euler(0, 90, 90) * kUp, kForward)); // roll comes before yaw
    EXPECT_TRUE(isNear(lookRotation({1, 1, 0}) * kForward, normalized({1, 1, 0})));
    // Opposite vectors have no single axis between them, so the function must choose one.
    EXPECT_TRUE(isNear(fromToRotation(kUp, -kUp) * kUp, -kUp));
}

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // Pitch beyond 90 reads back as an equal rotation: 120 becomes 60 with yaw and roll turned by
    // 180. At exactly 90, yaw and roll share an axis and the turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-30, -90, -5}, {330, 270, 355}},
                                           {{0, 90, 0}, {0, 90, 0}},
                                           {{120, 0, 0}, {60, 180, 180}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases)
        EXPECT_TRUE(isNear(eulerAngles(euler(given)), read, 0.05f));
}

TEST(Math, RoundingTakesHalvesToEvenAndAnglesTakeTheShortWay) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    // Out of range values saturate; a plain cast would be undefined behaviour.
    EXPECT_EQ(roundToInt(1e20f), INT32_MAX);
    // From 350 to 10 is 20 degrees forward, and the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(lerpAngle(350, 10, 0.5f), 360);
}

TEST(Random, AnIntegerDrawNeverGivesItsSecondBound) {
    Random random(7);
    // With 200 draws from a fixed seed, the set shows each value that can come up, and does so
    // alike in each run.
    const auto drawn = [&](int from, int to) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(random.integer(from, to));
        return seen;
    };
    EXPECT_EQ(drawn(1, 4), std::set({1, 2, 3}));
    EXPECT_EQ(drawn(5, 5), std::set({5}));
    // Reversed bounds count downwards, and the second is still the one left out.
    EXPECT_EQ(drawn(-12, -15), std::set({-12, -13, -14}));
}

} // namespace
} // namespace kickstand
