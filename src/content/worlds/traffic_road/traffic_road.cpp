#include "content/worlds/traffic_road/traffic_road.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/screens/ride/start_hint.h"
#include "content/wiring/ride/autopilot.h"
#include "content/wiring/world/traffic_warden.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/traffic_road/plain.h"
#include "modes/traffic/cars.h"
#include "platform/core/assets.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr float kSpawnHeight = 0.08f;
constexpr float kDrawDistance = 240;

/// The cars of light traffic, and those that only rush hour adds ("poista1" to "poista29").
constexpr int kRoundCars = 8, kExtraRoundCars = 21;
constexpr int kStraightCars = 2, kExtraStraightCars = 4; ///< Of each kind, each way.

TrafficCarSettings looksOf(int number) {
    return {.kind = kCarKinds[number * 5 % std::size(kCarKinds)],
            .paint = kCarPaints[number * 3 % std::size(kCarPaints)],
            .drawDistance = kDrawDistance};
}

/// A car that keeps its lane at a steady speed and comes back ahead of the rider who passes it.
template <class Driver>
void addStraightCar(Object parent, std::string_view name, Vec3 place, int number) {
    const bool headsEast = std::is_same_v<Driver, car>;
    const Object root = parent.addChild(name, place);
    addTrafficCar(root.addChild("model").setLocalEulerAngles({0, headsEast ? 90.0f : 270.0f, 0}),
                  looksOf(number));
    root.add<Driver>();
}

void addTraffic(Scene& scene) {
    // Before the cars, so that it takes away those of rush hour before they start.
    scene.create("autonpoistaja").add<autonpoistaja>();

    TrafficWarden& warden = scene.create("traffic").add<TrafficWarden>();
    Assets& assets = scene.world().assets();
    const AnimationClipPtr slowLane =
        assets.get("plain lap", [] { return driveRound(plain::lap(plain::kSlowLane)); });

    int removable = 0, number = 0;
    const auto nameOf = [&](bool extra, std::string_view kind) {
        ++number;
        return extra ? joined("poista", ++removable) : joined(kind, " ", number);
    };
    constexpr int kAllRound = kRoundCars + kExtraRoundCars;
    for (int i = 0; i < kAllRound; ++i) {
        // Spread evenly, with the light traffic among them.
        const bool extra = i % 3 != 0 || i / 3 >= kRoundCars;
        warden.addRoundCar(nameOf(extra, "round car"), slowLane, (float(i) + 0.3f) / kAllRound, looksOf(i));
    }
    for (int i = 0; i < kStraightCars + kExtraStraightCars; ++i) {
        const float x = -plain::kRoundabout + 180 + 260 * float(i);
        addStraightCar<car>(warden.object(), nameOf(i >= kStraightCars, "eastbound"),
                            {x, 0, -plain::kFastLane}, number);
    }
    for (int i = 0; i < kStraightCars + kExtraStraightCars; ++i) {
        const float x = plain::kRoundabout - 300 - 260 * float(i);
        addStraightCar<car2>(warden.object(), nameOf(i >= kStraightCars, "westbound"),
                             {x, 0, plain::kFastLane}, number);
    }
}

/// Round both roundabouts in the lanes of the fast cars, swerving round the slow ones.
void addTour(Scene& scene) {
    RouteSettings route{.looped = true, .room = 2.5f};
    for (const Station& station : plain::lap(plain::kFastLane + 0.6f).every(8))
        route.points.push_back({.position = station.position, .speedLimit = 90});
    addRoute(scene, std::move(route));
}

} // namespace

void buildTrafficRoadScene(Scene& scene) {
    const auto lane = [](float x) { return Vec3{x, kSpawnHeight, -plain::kFastLane - 0.6f}; };
    buildRide(scene, {.spawnPoints = {lane(-plain::kRoundabout + 70), lane(-300), lane(700)},
                      .environment = plain::kGoldenHour,
                      .sunAngles = plain::kSunAngles,
                      .sunColor = Color::hex(0xffd9a0)});
    plain::addPlain(scene);
    addTraffic(scene);
    addTour(scene);
    const bool isRushHour = scene.world().prefs().getInt(keys::denseTraffic) != 0;
    addStartHint(
        scene, isRushHour ? "Rush hour" : "The open road",
        "Wheelie past the cars for near-miss coins.\nTurn at the roundabouts, and mind the traffic.");
}

} // namespace kickstand
