/*
 * Rides every mode with a scripted player and reports how fast it draws, simulates and loads. Each
 * ride is drawn at low and at ultra quality beside a nearly empty scene, which gives a yardstick
 * for the machine. It is then ridden again in a world without a renderer, so that the simulation
 * is timed alone. A long run on the endless road comes last, to show whether objects or memory
 * pile up.
 */
#include "bench.h"

#include "content/game_content.h"
#include "content/wiring/ride/autopilot.h"
#include "drive/driver.h"
#include "modes/road/endless_run.h"
#include "platform/core/scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/system/window.h"
#include "shared/scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand::bench {
namespace {

// One row of the table. The selector is written to a preference before the scene loads, and the
// default settings line waits for no time, so there is always a command to run.
struct Ride {
    std::string_view name;
    int scene = 0;
    int selector = 0;
    std::string_view settings = "wait 0"; ///< A line of the drive script, for a mode's own keys.
    float pace = 1;                       ///< Shorter stretches, for a ride that a win ends.
};

constexpr Ride kRides[] = {
    {"free_ride", SceneIndex::Town, RideSelector::FreeRide},
    {"town_lap", SceneIndex::Town, RideSelector::Town},
    {"highway", SceneIndex::Town, RideSelector::Highway},
    {"circuit", SceneIndex::Tracks, RideSelector::Circuit},
    {"jump_park", SceneIndex::Tracks, RideSelector::JumpPark},
    {"harbour", SceneIndex::DriftTrack, RideSelector::DriftTrack},
    {"airstrip", SceneIndex::WheelieTrack, RideSelector::WheelieTrack},
    {"challenge", SceneIndex::Town, 330}, // the grand tour, which has a little of every page
    {"open_road", SceneIndex::TrafficRoad, RideSelector::TrafficRoad, "pref intense int 0"},
    {"rush_hour", SceneIndex::TrafficRoad, RideSelector::TrafficRoad, "pref intense int 1"},
    {"course", SceneIndex::Course, RideSelector::Course, "pref haasterata int 24"},
    {"course_lava", SceneIndex::Course, RideSelector::Course, "pref haasterata int 99"},
    {"endless_road", SceneIndex::EndlessRoad, RideSelector::EndlessRoad},
    {"demo_menu", SceneIndex::DemoMenu},
    {"demo_free_run", SceneIndex::DemoFreeRun},
    {"demo_timed_run", SceneIndex::DemoTimedRun, 0, "wait 0", 0.25f},
};

constexpr int kSamples = 100; ///< Frames that are drawn, one after each wait.

// What one series of samples comes to. The counts are the highest of any frame, while the rate
// comes from the middle one.
struct Drawn {
    double framesPerSecond = 0; ///< Of the median frame.
    int mostTriangles = 0;
    int mostDrawCalls = 0;
    double residentMegabytes = 0;
};

Drawn measureFrames(World& world, Renderer& renderer, const std::function<void()>& between) {
    Drawn drawn;
    std::vector<double> seconds;
    for (int i = 0; i < kSamples; ++i) {
        // Moves the ride on outside the timing, so that the samples show different places.
        between();
        // The time covers the world's frame as well as presenting and finishing it.
        seconds.push_back(secondsOf([&] {
            world.frame(Drawing::Draw);
            renderer.present();
            renderer.finish();
        }));
        drawn.mostTriangles = std::max(drawn.mostTriangles, renderer.stats().triangles);
        drawn.mostDrawCalls = std::max(drawn.mostDrawCalls, renderer.stats().drawCalls);
    }
    std::ranges::sort(seconds);
    // Of 100 sorted times this takes the 51st, so a few hitches don't move the rate. A median of
    // 0.008 s gives 125 frames per second.
    drawn.framesPerSecond = 1 / seconds[kSamples / 2];
    drawn.residentMegabytes = residentMegabytes();
    return drawn;
}

// The yardstick: a camera, a light and one plane, with nothing to do between frames.
Drawn measureEmptyScene(Renderer& renderer) {
    World world({}, {.renderer = &renderer});
    Scene& scene = world.scene();
    scene.create("camera", {0, 2, 0}).setEulerAngles({10, 0, 0}).add<Camera>();
    scene.create("sun").setEulerAngles({30, 130, 0}).add<Light>();
    scene.create("ground").add<MeshRenderer>(std::make_shared<Mesh>(plane({1000, 1000})),
                                             std::make_shared<Material>());
    return measureFrames(world, renderer, [] {});
}

/// From a new profile, on the starter, seen from behind. Gives the seconds that the scene took to load.
double startRide(drive::Driver& player, const Ride& ride, Quality quality) {
    // Walks a new profile through the first screens until it owns a bike. The order matters, as
    // each tap needs the button that the steps before it brought up.
    for (const char* command : {"tap closeprivacy", "tap getbike", "wait 1", "tap buybike", "wait 0.5",
                                "tap gotoplay", "pref Switch int 0"})
        player.run(command);
    // The preferences are set before the scene command, so they are in place when the scene
    // starts.
    player.run(fmt::format("pref shadow2 int {}", int(quality)));
    player.run(fmt::format("pref maa int {}", ride.selector));
    player.run(ride.settings);
    // Loading is timed alone, without the taps before it or the settling time after it.
    const double loading = secondsOf([&] { player.run(fmt::format("scene {}", ride.scene)); });
    player.run("wait 2");
    return loading;
}

/// The menu of the road demos has no route: it only stands and waits.
std::string rideOn(const Ride& ride, float seconds) {
    // A ride with a pace of 0.25 gives "autopilot 0.25".
    return fmt::format("{} {}", ride.scene == SceneIndex::DemoMenu ? "wait" : "autopilot", seconds);
}

// Builds a new world for each quality, so the second series doesn't continue the ride of the
// first.
Drawn measureDrawing(Renderer& renderer, const Ride& ride, Quality quality) {
    World world(gameContent(), {.renderer = &renderer});
    drive::Driver player(world);
    startRide(player, ride, quality);
    return measureFrames(world, renderer, [&] { player.run(rideOn(ride, ride.pace)); });
}

// The drawn series share one window and renderer, which makes their ratios comparable. Figures are
// named after the ride, such as town_lap_low_rate.
void measure(const Ride& ride) {
    const auto figure = [&](std::string_view name, double value, std::string_view unit) {
        report(fmt::format("{}_{}", ride.name, name), value, unit);
    };

    // Made before the renderer and destroyed after it.
    const Window window({.offscreen = true});
    Renderer renderer;
    const Drawn empty = measureEmptyScene(renderer);
    const Drawn low = measureDrawing(renderer, ride, Quality::Low);
    const Drawn ultra = measureDrawing(renderer, ride, Quality::Ultra);
    figure("low_triangles", low.mostTriangles, "triangles");
    figure("low_draw_calls", low.mostDrawCalls, "calls");
    figure("low_rate", low.framesPerSecond, "fps");
    // Frame rates depend on the machine, ratios much less: 100 fps against 400 for the empty scene
    // gives 0.25.
    figure("low_to_empty", low.framesPerSecond / empty.framesPerSecond, "ratio");
    figure("ultra_to_low", ultra.framesPerSecond / low.framesPerSecond, "ratio");
    figure("low_resident", low.residentMegabytes, "MB");

    // This world gets no renderer, so neither the loading time nor the simulation includes
    // drawing.
    World world(gameContent());
    drive::Driver player(world);
    figure("load", startRide(player, ride, Quality::Low), "s");
    // Twenty seconds for most rides, but five for the one with a pace of 0.25, which would
    // otherwise be over too soon.
    const float stretch = 20 * ride.pace;
    // The five stretches follow one another on the same ride. Twenty seconds simulated in half a
    // second give 40 s/s.
    figure("simulation", stretch / bestSecondsOf(5, [&] { player.run(rideOn(ride, stretch)); }), "s/s");
}

/// Ten kilometres of the endless road, frame by frame without drawing: the slowest frame is the one that
/// lays a new tile, and neither the objects nor the memory may grow with the distance.
void rideEndlessRoad() {
    World world(gameContent());
    drive::Driver player(world);
    for (const char* command :
         {"pref mopo int 14", "pref arvospeed int 150", "pref arvoacc int 52", "pref arvowheelie int 34",
          "pref arvogrip int 82", "pref maa int 7", "scene 7", "wait 1.5", "autopilot 40"})
        player.run(command);
    const auto& meter = world.scene().find("gameScenario").get<distanceCounter>();
    // Both starting values are taken after the warm-up on autopilot, so what the scene builds at
    // its start doesn't count as growth.
    const double objectsEarly = double(world.scene().objectCount());
    const double memoryEarly = residentMegabytes();

    constexpr int kDistance = 10'000;
    // A limit of 54,000 frames, fifteen minutes at sixty a second, so that a rider who gets stuck
    // can't keep the loop going forever.
    constexpr int kMostFrames = 60 * 60 * 15;
    Autopilot pilot(world);
    std::vector<double> frames;
    // The warm-up has already covered some distance, so the ten kilometres count from here.
    const int from = meter.passedDistance;
    while (meter.passedDistance - from < kDistance && std::ssize(frames) < kMostFrames) {
        // Steering comes before each frame and stays out of its time.
        pilot.steer();
        frames.push_back(secondsOf([&] { world.frame(); }));
    }
    std::ranges::sort(frames);
    // Less than 10,000 here means that the frame limit ended the run.
    report("endless_road_10km_distance", meter.passedDistance - from, "m");
    report("endless_road_10km_worst_frame", 1000 * frames.back(), "ms");
    // With 20,000 sorted frames this is number 19,800, counted from zero: about one in a hundred
    // was slower.
    report("endless_road_10km_frame_p99", 1000 * frames[frames.size() * 99 / 100], "ms");
    report("endless_road_10km_objects_added", double(world.scene().objectCount()) - objectsEarly, "objects");
    // Includes the list of frame times itself, which stays below one megabyte.
    report("endless_road_10km_memory_added", residentMegabytes() - memoryEarly, "MB");
}

} // namespace

void rides() {
    for (const Ride& ride : kRides)
        measure(ride);
    rideEndlessRoad();
}

} // namespace kickstand::bench
