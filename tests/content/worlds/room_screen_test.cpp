#include "content/game_content.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "shared/keys.h"
#include "support/test_world.h"

#include <fmt/core.h>

namespace kickstand {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const Rect& r) {
    return fmt::format("({} {} {}x{})", r.x, r.y, r.width, r.height);
}

// The chat, the score list and the start button stay on the screen, off the ride's own instruments and
// buttons, off each other, and below the row of the corner buttons in the middle, where the banners over
// the road are.
TEST(RoomScreen, ChatAndScoreListKeepClearOfTheRideScreenAndTheBanners) {
    constexpr Vec2 kScreens[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
    TestWorld world(gameContent());
    world.prefs().setInt(keys::expertMode, 1); // the gear pads show on a bike with gears
    world.prefs().setInt(keys::selectedModel, 1);
    for (const char* room : {"touchonline", "touchonline2", "touchonline3", "touchonline4", "touchonline5"}) {
        world.loadScene(room);
        world.runFrames(2);
        if (const Object button = world.tryFind("startbutton"))
            button.setPosition(world.find("startbuttonplace").position());
        ASSERT_TRUE(world.tryFind("gear down"));

        for (const Vec2& screen : kScreens) {
            const std::string where = fmt::format("{} at {}x{}", room, screen.x, screen.y);
            world.setScreenSize(screen);
            world.runFrames(1);
            if (const Object button = world.tryFind("startbutton"))
                button.setPosition(world.find("startbuttonplace").position());
            const auto rectOf = [&](std::string_view name) {
                return world.find(name).get<Image>().screenRect();
            };

            std::vector<std::pair<std::string, Rect>> ours;
            for (const char* name : {"textiisend", "send", "PlayerOverviewPanel", "startbutton"})
                if (world.tryFind(name))
                    ours.emplace_back(name, rectOf(name));
            std::vector<std::pair<std::string, Rect>> theirs;
            for (const char* name : {"pause", "camera", "reset", "coin badge", "face", "gear down", "gear up",
                                     "Leanforward", "Leanback", "clutch", "Brake", "nitrobutton"})
                theirs.emplace_back(name, rectOf(name));
            theirs.emplace_back("steering keys",
                                world.find("steering keys").child("back").get<Image>().screenRect());
            theirs.emplace_back("pitch gauge",
                                world.find("pitch gauge").child("back").get<Image>().screenRect());
            // The middle third of the screen, as high as the row of the corner buttons reaches down.
            const Rect corner = rectOf("reset");
            theirs.emplace_back("banners", Rect{screen.x / 3, corner.y, screen.x / 3, screen.y - corner.y});

            for (std::size_t i = 0; i < ours.size(); ++i) {
                const auto& [name, rect] = ours[i];
                EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.x &&
                            rect.y + rect.height <= screen.y)
                    << name << " leaves the screen " << where;
                for (std::size_t j = i + 1; j < ours.size(); ++j)
                    EXPECT_FALSE(overlap(rect, ours[j].second))
                        << name << " and " << ours[j].first << " " << where;
                for (const auto& [other, otherRect] : theirs)
                    EXPECT_FALSE(overlap(rect, otherRect))
                        << name << " " << describe(rect) << " covers " << other << " " << describe(otherRect)
                        << " " << where;
            }
        }
    }
}

} // namespace
} // namespace kickstand
