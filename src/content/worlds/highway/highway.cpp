#include "content/worlds/highway/highway.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/screens/ride/start_hint.h"
#include "content/sounds/engines.h"
#include "content/wiring/ride/autopilot.h"
#include "content/wiring/world/highway_keeper.h"
#include "content/worlds/highway/stretches.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/ride_scene.h"
#include "modes/props/decorations.h"
#include "modes/road/endless_run.h"
#include "modes/traffic/cars.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

namespace highway {
namespace {

constexpr Vec3 kStart{20, 0.6f, kSlowLane};
constexpr int kStretchesLaid = 5;
constexpr float kFirstGate = 420;
constexpr float kGateWidth = 2 * kRailsAt + 2.4f;
constexpr float kCruisingSpeed = 95; ///< Of the route, as the speedometer shows it.
constexpr float kRouteLane = -0.3f;  ///< Close to both streams of traffic, where a wheelie pays.

/// The cars, where they are at the start: metres along the road and the lane.
struct Traffic {
    float x;
    float lane;
};

/// They come along at 25 m/s, and back far ahead once passed.
constexpr Traffic kOncoming[] = {{140, kOncomingFastLane}, {230, kOncomingSlowLane},
                                 {330, kOncomingFastLane}, {395, kOncomingSlowLane},
                                 {470, kOncomingFastLane}, {560, kOncomingSlowLane}};

/// 25 m/s in the slow lane: a fast rider passes them, and meets them again far ahead.
constexpr Traffic kCruising[] = {{90, kSlowLane}, {260, kSlowLane}, {420, kSlowLane}};

/// 20 m/s in the fast lane: they pass a slow rider, and come again from far behind.
constexpr Traffic kOvertaking[] = {{-150, kFastLane}, {-300, kFastLane}, {200, kFastLane}};

TrafficCarSettings looksOf(int number) {
    return {.kind = kCarKinds[number * 5 % std::size(kCarKinds)],
            .paint = kCarPaints[number * 3 % std::size(kCarPaints)],
            .drawDistance = 260};
}

/// The car's behaviour moves its root along the root's own x axis, so the model turns its nose that way.
Object addCar(Object traffic, int number, const Traffic& place, float yaw) {
    const Object root = traffic.addChild(joined("highway car ", number), {place.x, 0, place.lane});
    root.setEulerAngles({0, yaw, 0});
    addTrafficCar(root.addChild("model").setLocalEulerAngles({0, 90, 0}), looksOf(number));

    // Heard as it goes by, each a little higher or lower than the last.
    constexpr Falloff kHeardWithin{.fullWithin = 7, .silentBeyond = 70};
    root.add<AudioSource>(
        AudioSourceSettings{.clip = engineClips(traffic.world().assets(), EngineVoice::Four).low,
                            .loop = true,
                            .playOnWake = true,
                            .volume = 0.9f,
                            .pitch = 0.8f + 0.05f * float(number % 6),
                            .falloff = kHeardWithin});
    return root;
}

void addTraffic(Scene& scene) {
    const Object traffic = scene.create("highway traffic");
    HighwayTraffic& keeper = traffic.add<HighwayTraffic>();
    int number = 0;
    for (const Traffic& place : kOncoming) {
        const Object oncoming = addCar(traffic, ++number, place, 180);
        oncoming.add<car>();
        keeper.cars.push_back({oncoming, -1});
    }
    for (const Traffic& place : kCruising) {
        const Object cruising = addCar(traffic, ++number, place, 0);
        cruising.add<car>();
        keeper.cars.push_back({cruising, 1});
    }
    for (const Traffic& place : kOvertaking) {
        const Object overtaking = addCar(traffic, ++number, place, 180);
        overtaking.add<car2>();
        keeper.cars.push_back({overtaking, 1});
    }
}

/// Amber lamps that blink on the gantry's legs, on both faces.
void addWarningLamps(Object gantry) {
    constexpr float kLampHeight = 6.0f, kRadius = 0.42f;
    Assets& assets = gantry.world().assets();
    const auto lamps = [] {
        Shape shape;
        for (float side : {-1.0f, 1.0f})
            shape.add(roundPanel({side * (kGateWidth + 0.8f) / 2, kLampHeight, -0.45f}, kRadius, 12,
                                 palette::signalYellow)
                          .mirror());
        return shape;
    };
    const auto glow = [] {
        return Material{.shading = Shading::Unlit, .blending = Blending::Alpha, .fogged = false};
    };
    const Object lit = gantry.addChild("gantry lamps").setLocalEulerAngles({0, 90, 0});
    lit.add<MeshRenderer>(assets.get("highway gantry lamps", lamps), assets.get("marker glow", glow));
    lit.add<flarekoodi>();
}

/// A gantry across the road, whose golden arch lights up when the rider arrived at the last one in the
/// middle of a long wheelie or drift.
void addGate(Scene& scene) {
    const Object assembly = scene.create("highway gate", kRight * kFirstGate);
    const Object gantry = addScenery(assembly.addChild("gantry"), "highway gantry", [](Scenery& scenery) {
        scenery.place(gate({.width = kGateWidth, .text = "CHECKPOINT", .color = palette::signalBlue}), Vec3(),
                      90);
    });
    gantry.add<tarkastuspiste>();
    addWarningLamps(gantry);
    addScenery(assembly.addChild("stunt star"), "highway stunt star", [](Scenery& scenery) {
        scenery.place(arch(2 * kRailsAt - 2, palette::signalYellow), Vec3(), 90);
        for (float side : {-1.0f, 1.0f})
            scenery.place(signboard("STUNT STAR", palette::signalYellow, {5, 1.4f}, 2.4f),
                          {-6, 0, side * (kRailsAt + 2.6f)}, 90);
    }).setActive(false);
}

void addBelt(Scene& scene, Route& route) {
    const Object road = scene.create("highway");
    StretchBelt& belt = road.add<StretchBelt>();
    belt.length = kStretchLength;
    belt.laid = kStretchesLaid;
    belt.spawnLane = kStart.z;
    belt.route = route;
    belt.routeLane = kRouteLane;
    belt.speedLimit = kCruisingSpeed;
    // Two of each country, so that the belt always has one of another country to lay next.
    for (int copy = 0; copy < 2; ++copy)
        for (Country country : kCountries)
            belt.stretches.push_back(addStretch(road, country));
}

} // namespace
} // namespace highway

void buildHighway(Scene& scene) {
    using namespace highway;
    buildRide(scene, {.spawnPoints = {kStart, kStart - kRight * kStretchLength,
                                      kStart - kRight * (2 * kStretchLength)},
                      .environment = kDusk,
                      .sunAngles = kSunAngles,
                      .sunColor = Color::hex(0xffd9a8)});
    Route& route = addRoute(scene, {.points = {{kStart}, {kStart + kRight * 100.0f}}, .room = 1.5f});
    addBelt(scene, route);
    addTraffic(scene);
    addGate(scene);
    scene.find("highway").add<skyboxx>();
    addStartHint(scene, "Highway",
                 "Wheelie close past the cars for coins.\nThe road goes on as far as you do.");
}

} // namespace kickstand
