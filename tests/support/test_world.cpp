/*
 * Runs a world frame by frame for tests, by count, by seconds or until a condition holds, and
 * checks its faults when it is destroyed.
 */
#include "support/test_world.h"

#include "content/game_content.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <fmt/core.h>

namespace kickstand {

TestWorld::TestWorld(Content content, const WorldSettings& settings) : World(std::move(content), settings) {}

TestWorld::~TestWorld() {
    // The counts must be equal, so an expected fault that never comes fails the test too.
    EXPECT_EQ(scene().behaviours().faultCount(), expectedFaults) << "the log names the faults";
}

void TestWorld::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void TestWorld::runSeconds(float seconds) {
    // Rounds, as the quotient may fall just below a whole number.
    runFrames(roundToInt(seconds / kFrameTime));
}

bool TestWorld::runUntil(const std::function<bool()>& done, float seconds) {
    // Asks before each frame, so no frame runs if it already holds, and once more after the last.
    for (int left = roundToInt(seconds / kFrameTime); left > 0 && !done(); --left)
        frame();
    return done();
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN distance fails this comparison, so such points are never near.
    if (distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    return testing::AssertionFailure()
           << text(actual) << " is not within " << tolerance << " of " << text(expected);
}

Content gameWithEmptyRides() {
    Content content = gameContent();
    // Relies on the ride scenes having consecutive indices from Town to Course.
    for (int index = SceneIndex::Town; index <= SceneIndex::Course; ++index)
        content.addScene(index, joined("ride ", index), [](Scene&) {});
    return content;
}

} // namespace kickstand
