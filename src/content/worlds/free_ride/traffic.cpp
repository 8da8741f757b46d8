/*
 * Fills the town with two sorts of car under one TrafficWarden: cars that share an animation clip
 * round a fixed circuit, and cars that steer between three places with a NavAgent and autoa3.
 * addTraffic creates the warden, then works through the two tables, with one running number
 * carried across the rounds to keep names distinct.
 */
#include "content/models/vehicles/traffic_car.h"
#include "content/wiring/world/traffic_warden.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/town/town_plan.h"
#include "modes/traffic/cars.h"
#include "platform/navigation/nav_agent.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand::free_ride {
namespace {

constexpr float kLane = 2.4f; // metres right of the middle
constexpr float kDrawDistance = 260;

/// A way round some blocks, and how many cars share it.
struct Round {
    std::vector<std::string_view> streets;
    int cars;
};

// The order of streets sets the direction. The first two rounds use the same four streets in
// opposite orders, so with kLane to the right of the middle their cars meet on opposite sides.
// There are 33 cars in all.
const Round kRounds[] = {
    {{"Shore Road", "East Road", "North Avenue", "West Road"}, 7},
    {{"North Avenue", "East Road", "Shore Road", "West Road"}, 11},
    {{"Market Street", "Park Street", "School Street", "Tower Street"}, 5},
    {{"Market Street", "Harbour Street", "School Street", "Station Street"}, 4},
    {{"Shore Road", "Mill Street", "Birch Lane", "Church Street", "High Street"}, 6},
};

/// A car that drives where it likes between three places.
struct Errand {
    std::string_view name;
    CarKind kind;
    Color paint;
    float speed;
    // The car starts at the first and heads for the second.
    std::array<Vec3, 3> places;
};

constexpr Errand kErrands[] = {
    {"learner", CarKind::Hatchback, kCarPaints[5], 6, {{{-305, 0, 34}, {-186, 0, 34}, {-245, 0, 86}}}},
    {"post van", CarKind::Van, Color::hex(0xff8a1c), 10, {{{-265, 11, 560}, {280, 12, 600}, {50, 0, 440}}}},
};

void addRound(TrafficWarden& warden, const Round& round, int& number) {
    Assets& assets = warden.world().assets();
    // number is still that of the round's first car here, so the clips are named 1, 8, 19, 24 and
    // 28 and do not clash.
    const AnimationClipPtr clip = assets.get(joined("town round ", number), [&] {
        return driveRound(town::streetPlan(assets)->circuit(round.streets, kLane));
    });
    for (int i = 0; i < round.cars; ++i, ++number) {
        // Spreads the cars evenly over the clip, always short of its end: four cars start at
        // 0.1125, 0.3625, 0.6125 and 0.8625.
        warden.addRoundCar(joined("traffic car ", number), clip, (float(i) + 0.45f) / float(round.cars),
                           {.kind = kCarKinds[number % 7 % std::size(kCarKinds)],
                            .paint = kCarPaints[number * 3 % std::size(kCarPaints)],
                            .drawDistance = kDrawDistance});
    }
}

void addErrand(TrafficWarden& warden, const Errand& errand) {
    const Object car = warden.object().addChild(errand.name, errand.places[0]);
    addTrafficCar(car, {.kind = errand.kind,
                        .paint = errand.paint,
                        .drawDistance = kDrawDistance,
                        .wheelsTurnedRound = false});
    car.add<NavAgent>(NavAgentSettings{.speed = errand.speed, .acceleration = 4, .turnSpeed = 60});
    autoa3& driver = car.add<autoa3>();
    // The wheels exist only once addTrafficCar has built the car.
    driver.rengas = wheelsOf(car);
    // The places belong to the warden, not the car; as children of the car they would move along
    // with it.
    for (std::size_t i = 0; i < errand.places.size(); ++i)
        driver.kohteet[i] = warden.object().addChild("errand place", errand.places[i]);
    driver.kohde = driver.kohteet[1];
    warden.watch(car, errand.speed);
}

} // namespace

void addTraffic(Scene& scene, Object police) {
    TrafficWarden& warden = scene.create("traffic").add<TrafficWarden>(police);
    // Passed by reference, so each round carries on where the one before stopped.
    int number = 1;
    for (const Round& round : kRounds)
        addRound(warden, round, number);
    for (const Errand& errand : kErrands)
        addErrand(warden, errand);
}

} // namespace kickstand::free_ride
