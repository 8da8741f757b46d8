/*
 * Times what a player waits for in the garage: the launch up to the first drawn frame, then the
 * opening of the shop and of its second tab. One world serves all three in turn, so each figure
 * depends on what the earlier steps have already loaded.
 */
#include "bench.h"

#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"
#include "platform/world.h"
#include "shared/scenes.h"

#include <optional>

namespace kickstand::bench {

void garageStart() {
    // Empty at first, so that construction falls inside the timed launch. They are destroyed in
    // reverse order: the world before its renderer, the renderer before its window.
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<World> world;
    const auto drawFrame = [&] {
        world->frame(Drawing::Draw);
        renderer->finish();
    };

    const double launch = secondsOf([&] {
        window.emplace(WindowSettings{.offscreen = true});
        renderer.emplace();
        world.emplace(gameContent(), WorldSettings{.renderer = &*renderer});
        world->loadScene(SceneIndex::Garage);
        drawFrame();
    });
    report("garage_launch", launch, "s");

    // The first opening of each tab also makes the meshes of its ten models.
    drive::Driver player(*world);
    player.run("tap closeprivacy");
    const auto secondsToShow = [&](std::string_view tap) {
        const double seconds = secondsOf([&] {
            player.run(tap);
            drawFrame();
        });
        // Lets the screen settle outside the timing, before the next tap.
        player.run("wait 0.5");
        return seconds;
    };
    report("garage_open_shop", secondsToShow("tap openbikeshop"), "s");
    report("garage_second_shop_tab", secondsToShow("tap \"shop tab 1\""), "s");
}

} // namespace kickstand::bench
