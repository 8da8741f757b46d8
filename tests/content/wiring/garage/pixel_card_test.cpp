#include "content/game_content.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "support/test_world.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

// The free run's dials are drawn in pixels at shares of the screen; their card follows them when the screen
// changes, with one sheet at a time.
TEST(PixelCard, StaysBehindTheRoadDemosDialsOnEveryScreen) {
    TestWorld world(gameContent());
    world.loadScene("demo_curvatureControls");
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        world.setScreenSize(screen);
        world.runFrames(2);
        const Object card = world.find("tuning card");
        ASSERT_EQ(card.childCount(), 1);
        const Image& sheet = card.child(0).get<Image>();

        // From the upper left, y down: the first dial's caption and the last dial's figure.
        const Rect r = sheet.screenRect();
        const auto holds = [&](Vec2 fromTop) { return r.contains({fromTop.x, screen.y - fromTop.y}); };
        EXPECT_TRUE(holds({screen.x / 1.4f, std::floor(screen.y / 20)}));
        EXPECT_TRUE(holds({screen.x / 1.1f + 10, screen.y / 1.95f + 30}));
        EXPECT_FALSE(holds({screen.x / 1.4f - 60, screen.y / 2}));
    }
}

} // namespace
} // namespace kickstand
