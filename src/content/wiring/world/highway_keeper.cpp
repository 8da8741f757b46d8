#include "content/wiring/world/highway_keeper.h"

#include "content/wiring/ride/autopilot.h"
#include "modes/props/decorations.h"
#include "modes/traffic/cars.h"
#include "riding/bike_control.h"
#include "riding/spawn/bike_spawn.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kLeftBehind = 80; ///< Metres past a stretch's end before it moves on.
constexpr float kSpawnInto = 12;  ///< Metres into the stretch.
constexpr float kSpawnHeight = 0.6f;
constexpr int kRouteStretchesAhead = 3;

constexpr float kReach = 450;       ///< Metres along the road within which a car takes part.
constexpr float kComesBackAt = 300; ///< Metres from the rider, give or take `kComesBackSpread`.
constexpr float kComesBackSpread = 140;
constexpr float kGapInLane = 26;
constexpr float kSameLane = 1.5f;
constexpr float kRoomForNewBike = 70;
constexpr float kCheckInterval = 0.5f;

} // namespace

void StretchBelt::start() {
    for (Object stretch : stretches)
        stretch.setActive(false);
    layAround(0);
}

void StretchBelt::update() {
    const Object bike = tryFind("mopo");
    if (!bike)
        return;
    const float x = bike.position().x;
    if (x < belt_.front().position().x || x > belt_.back().position().x + length)
        layAround(x);
    while (belt_.front().position().x + length < x - kLeftBehind)
        layAhead();

    // Not while a crashed rider lies there: the restart is to begin where the run ended.
    const auto* control = bike.tryGet<BikeControl>();
    if (!control || control->ready)
        followRider(x);
}

/// The rider's stretch, one behind it and the rest ahead.
void StretchBelt::layAround(float x) {
    for (Object stretch : belt_)
        stretch.setActive(false);
    belt_.clear();
    const float first = (std::floor(x / length) - 1) * length;
    for (int i = 0; i < laid; ++i) {
        const Object stretch = stretches[std::size_t(i) % stretches.size()];
        belt_.push_back(stretch.setPosition(kRight * (first + length * float(i))).setActive(true));
    }
}

void StretchBelt::layAhead() {
    const Object passed = belt_.front();
    belt_.pop_front();
    passed.setActive(false);

    // Any stretch that is not laid will do, but not one of the same country as the last.
    std::vector<Object> free;
    for (Object stretch : stretches)
        if (!stretch.activeSelf() && stretch.name() != belt_.back().name())
            free.push_back(stretch);
    const Object next = free.empty() ? passed : random().pick(free);
    belt_.push_back(next.setPosition(belt_.back().position() + kRight * length).setActive(true));
    for (Object part : next.children()) {
        if (auto* things = part.tryGet<randomjutut>())
            things->checknow();
        if (auto* cars = part.tryGet<randomautot>())
            cars->checknow();
    }
}

void StretchBelt::followRider(float x) {
    const float start = std::floor(x / length) * length;
    if (start == ridden_)
        return;
    ridden_ = start;

    // All behind the rider, one a stretch, so that the nearest is the one on this stretch.
    const bikespawn& spawner = find<bikespawn>("bikespawn");
    for (std::size_t i = 0; i < spawner.spawnpoints.size(); ++i)
        spawner.spawnpoints[i].setPosition({start + kSpawnInto - length * float(i), kSpawnHeight, spawnLane});
    find("spawnplace").setPosition(spawner.spawnpoints[0].position()); // where the reset zone brings a bike

    if (!route)
        return;
    std::vector<RoutePoint> points;
    for (float along = start - length; along <= start + length * kRouteStretchesAhead; along += length / 4)
        points.push_back({.position = {along, 0, routeLane}, .speedLimit = speedLimit, .wheelie = true});
    route->replace(std::move(points));
}

void HighwayTraffic::start() {
    repeat(kCheckInterval, kCheckInterval, [this] { check(); });
}

void HighwayTraffic::check() {
    const Object bike = tryFind("mopo");
    if (!bike)
        return;
    const float x = bike.position().x;
    const bool isNewBike = bike != bike_;
    bike_ = bike;
    for (Car& car : cars) {
        const float ahead = car.car.position().x - x;
        if ((isNewBike && std::abs(ahead) < kRoomForNewBike) || ahead < -kReach)
            bringBack(car, x, true);
        else if (ahead > kReach)
            bringBack(car, x, car.heading < 0);
    }
}

void HighwayTraffic::bringBack(Car& car, float riderX, bool ahead) {
    float x = riderX + (ahead ? 1.0f : -1.0f) * (kComesBackAt + random().real(0, kComesBackSpread));
    while (!isClear(car, x))
        x += (ahead ? 1.0f : -1.0f) * kGapInLane;
    const Vec3 position = car.car.position();
    car.car.setPosition({x, position.y, position.z});
}

bool HighwayTraffic::isClear(const Car& car, float x) const {
    const float z = car.car.position().z;
    return std::ranges::none_of(cars, [&](const Car& other) {
        const Vec3 there = other.car.position();
        return other.car != car.car && std::abs(there.z - z) < kSameLane &&
               std::abs(there.x - x) < kGapInLane;
    });
}

} // namespace kickstand
