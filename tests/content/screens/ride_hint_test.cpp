/*
 * Opens two rides of the town scene, makes a trick's coins appear at three screen sizes, and
 * compares their rectangles in pixels with the hint's background.
 */
#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"
#include "support/test_world.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

// Rectangles that only touch do not overlap: one that ends at x = 10 is clear of one that begins
// there.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The coins of a trick rise from a fixed point low on the left; the hints that a ride opens with stand clear
// of them, with a five-figure amount, on every screen.
TEST(RideHint, TrickCoinsRiseClearOfTheHints) {
    struct Case {
        const char* ride;
        const char* hint;
    };
    // Both rides load the town; the stored 999 picks the free ride and 1001 the highway, and their
    // hints have different names.
    constexpr Case kCases[] = {{"pref maa int 999", "hint"}, {"pref maa int 1001", "start hint"}};
    for (const Case& ride : kCases) {
        TestWorld world(gameContent());
        drive::Driver player{world};
        player.run(fmt::format("{}\nscene town\nwait 0.1", ride.ride));
        for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2340, 1080)}) {
            const std::string where = fmt::format("{} at {}x{}", ride.hint, screen.x, screen.y);
            world.setScreenSize(screen);
            // Gives the interface a frame to settle at the new size before anything is measured.
            world.runFrames(1);
            bikespawn& spawner = world.find("bikespawn").get<bikespawn>();
            spawner.coins = 12345;
            spawner.spawncoins();
            world.runFrames(1);

            const Object popup = world.find("coinprefab(Clone)");
            const Rect streak = popup.child("streak").get<Image>().screenRect();
            const float scale = Canvas::scaleFor(screen);
            const Vec2 letters = popup.get<Text>().layout().extent * scale;
            // The popup's x is the middle of the text and its y one edge. Letters 100 wide at a
            // scale of 2 cover 200 pixels, beginning 100 to the left of x.
            const Rect text{popup.position().x - letters.x / 2, popup.position().y, letters.x, letters.y};
            const Object hint = world.find(ride.hint);
            // The background is either the hint's own image or that of its child "back".
            const Rect back = (hint.tryGet<Image>() ? hint : hint.child("back")).get<Image>().screenRect();
            EXPECT_FALSE(overlap(text, back)) << where;
            EXPECT_FALSE(overlap(streak, back)) << where;
            // The next size looks a popup up by the same name, so the old one must be gone.
            popup.destroy();
        }
    }
}

} // namespace
} // namespace kickstand
