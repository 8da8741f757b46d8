#include "bench.h"

#include "content/game_content.h"
#include "drive/driver.h"
#include "platform/core/scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"

#include <algorithm>

namespace kickstand::bench {
namespace {

constexpr int kSamples = 100; ///< Frames that are drawn, one after each wait.

struct Drawn {
    double framesPerSecond = 0; ///< Of the median frame.
    int mostTriangles = 0;
    int mostDrawCalls = 0;
};

Drawn measureFrames(World& world, Renderer& renderer, const std::function<void()>& between) {
    Drawn drawn;
    std::vector<double> seconds;
    for (int i = 0; i < kSamples; ++i) {
        between();
        seconds.push_back(secondsOf([&] {
            world.frame(Drawing::Draw);
            renderer.present();
renderer.finish();
        }));
        drawn.mostTriangles = std::max(drawn.mostTriangles, renderer.stats().triangles);
        drawn.mostDrawCalls = std::max(drawn.mostDrawCalls, renderer.stats().drawCalls);
    }
    std::ranges::sort(seconds);
    drawn.framesPerSecond = 1 / seconds[kSamples / 2];
    return drawn;
}

Drawn measureEmptyScene(Renderer& renderer) {
    World world({}, {.renderer = &renderer});
    Scene& scene = world.scene();
    scene.create("camera", {0, 2, 0}).setEulerAngles({10, 0, 0}).add<Camera>();
    scene.create("sun").setEulerAngles({30, 130, 0}).add<Light>();
    scene.create("ground").add<MeshRenderer>(std::make_shared<Mesh>(plane({1000, 1000})), std::make_shared<Material>());
    return measureFrames(world, renderer, [] {});
}

/// From a new profile to a free ride on the starter, seen from behind.
void startRide(drive::Driver& player, Quality quality) {
    player.run("pref shadow2 int " + std::to_string(int(quality)));
    for (const char* command : {"wait 0.5", "tap getbike", "wait 1", "tap buybike", "wait 0.5", "pref Switch int 0",
                                "tap gotoplay", "wait 0.5", "tap freeride", "wait 2", "hold Accel"})
        player.run(command);
}

Drawn measureTown(Renderer& renderer, Quality quality) {
    World world(gameContent(), {.renderer = &renderer});
    drive::Driver player(world);
    startRide(player, quality);
    const Drawn drawn = measureFrames(world, renderer, [&] { player.run("wait 0.5"); });
    if (quality == Quality::Low)
        report("town_resident", residentMegabytes(), "MB");
    return drawn;
}

double simulatedSecondsPerSecond() {
    World world(gameContent());
    drive::Driver player(world);
    startRide(player, Quality::Low);
    return 10 / bestSecondsOf(5, [&] { player.run("wait 10"); });
}

} // namespace

void townRide() {
    const Window window({.offscreen = true});
    Renderer renderer;
    const Drawn empty = measureEmptyScene(renderer);
    const Drawn low = measureTown(renderer, Quality::Low);
    const Drawn ultra = measureTown(renderer, Quality::Ultra);

    report("empty_scene_rate", empty.framesPerSecond, "fps");
    report("town_low_rate", low.framesPerSecond, "fps");
    report("town_low_to_empty", low.framesPerSecond / empty.framesPerSecond, "ratio");
    report("town_low_triangles", low.mostTriangles, "triangles");
    report("town_low_draw_calls", low.mostDrawCalls, "calls");
    report("town_ultra_rate", ultra.framesPerSecond, "fps");
    report("town_ultra_to_low", ultra.framesPerSecond / low.framesPerSecond, "ratio");
    report("town_simulation", simulatedSecondsPerSecond(), "s/s");
}

} // namespace kickstand::bench
