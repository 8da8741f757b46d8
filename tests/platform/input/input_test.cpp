/*
 * Feeds raw reports of fingers and keys to an Input and checks what each frame then sees. Reports
 * may come at any time between frames; beginFrame() turns them into the state that is read until
 * the next call.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace kickstand {
namespace {

TEST(Input, ATapShorterThanAFrameIsStillSeenAsAPressAndThenARelease) {
    Input input;
    input.reportFinger(1, {10, 10}, true);
    input.reportKey(Key::Space, true);
    input.reportFinger(1, {12, 10}, false);
    input.reportKey(Key::Space, false);

    // Press and release both came before this frame, yet it must show the press alone. The release
    // waits for the next frame, and the touch is gone in the third.
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.wasPressed(Key::Space) && input.isHeld(Key::Space));

    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.wasReleased(Key::Space) && !input.isHeld(Key::Space));

    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(Input, SteeringKeysEaseIntoTiltAndLosingTheFocusLetsGo) {
    Input input;
    input.reportKey(Key::Left, true);
    input.beginFrame();
    EXPECT_LT(input.tilt(), 0);
    EXPECT_GT(input.tilt(), -0.1f);

    // Each frame moves the tilt a little further, until it stops at exactly -1.
    for (int frame = 0; frame < 30; ++frame)
        input.beginFrame();
    EXPECT_EQ(input.tilt(), -1);

    // The key was never reported as up, so without this call the tilt would stay at -1.
    input.releaseEverything();
    for (int frame = 0; frame < 10; ++frame)
        input.beginFrame();
    EXPECT_EQ(input.tilt(), 0);
}

} // namespace
} // namespace kickstand
