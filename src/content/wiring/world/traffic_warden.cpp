/*
 * Drivers are registered by watch() and then handled at two rates. Every 0.2 seconds lookAround()
 * refreshes all poses and works out a wanted pace for each driver from the cars, the police and
 * the bike near it. Every frame update() eases the actual pace towards that and hands it to the
 * animator, or gives an agent its speed. The driver records carry the results from one to the
 * other.
 */
#include "content/wiring/world/traffic_warden.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/worlds/kit/roads.h"
#include "modes/traffic/cars.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"

#include <utility>

namespace kickstand {

namespace {

constexpr float kCruisingSpeed = 12; // m/s
constexpr float kCornerSpeed = 5;

constexpr float kGlance = 0.2f;                  // seconds
constexpr float kBraking = 1.6f, kPickUp = 0.4f; // of the full pace, each second
constexpr float kStopsAt = 7, kSlowsAt = 20;     // metres ahead of the car's middle
constexpr float kPathHalfWidth = 1.5f;
constexpr float kLongestWait = 4; ///< For another car; two may be waiting for each other.

// Gives 1 for a free road and 0 for a stop. An obstacle 13.5 m straight ahead gives (13.5 - 7) /
// 13 = 0.5; one behind the car, or further to the side than the half width, does not count.
float paceBehind(const Pose& car, Vec3 obstacle, float halfWidth = kPathHalfWidth) {
    if (distance(obstacle, car.position) > kSlowsAt)
        return 1;
    const Vec3 seen = inverse(car.rotation) * (obstacle - car.position);
    return seen.z > 0 && std::abs(seen.x) < halfWidth ? inverseLerp(kStopsAt, kSlowsAt, seen.z) : 1;
}

} // namespace

AnimationClip driveRound(const CentreLine& lane) {
    constexpr float kKeySpacing = 3, kLookAhead = 9;
    // The spacing is stretched so that the last key falls exactly on the lane's end: a lane of 100
    // gets 33 steps of 3.03. The lane must be at least 3 long, or there would be no step to divide
    // by.
    const int keys = int(lane.length() / kKeySpacing);
    const float spacing = lane.length() / float(keys);
    AnimationClip clip;
    for (int key = 0; key <= keys; ++key) {
        const float along = spacing * float(key);
        const Station station = lane.at(along);
        if (key > 0) {
            // The headings 9 behind and 9 ahead are compared, so a car slows before the bend
            // itself. A turn of 35 degrees between them gives 8.5 m/s, halfway from cruising to
            // corner speed. Near either end of the lane this asks for places beyond it, which is
            // why the lane has to be a loop.
            const float bend =
                deltaAngle(lane.at(along - kLookAhead).heading(), lane.at(along + kLookAhead).heading());
            clip.length += spacing / lerp(kCruisingSpeed, kCornerSpeed, std::abs(bend) / 70);
        }
        clip.move("", station.beside(0, kRoadLevel), clip.length)
            .turn("", station.pose().rotation, clip.length);
    }
    return clip;
}

Object TrafficWarden::addRoundCar(std::string_view name, const AnimationClipPtr& round, float share,
                                  const TrafficCarSettings& looks) {
    // The car is placed where the clip has it at its share, in step with the start position given
    // to `animcar` below: a share of 0.25 in an 80 second round samples second 20.
    const Object car = object().addChild(name, sample(round->tracks[0].positions, share * round->length));
    addTrafficCar(car, looks);
    car.add<Animator>(AnimatorSettings{.layers = {{.motions = {{.clip = round}}}}});
    car.add<animcar>().animationstartposition = share;
    watch(car);
    return car;
}

void TrafficWarden::watch(Object car, float topSpeed) {
    drivers_.push_back({.car = car, .animator = car.tryGet<Animator>(), .topSpeed = topSpeed});
}

void TrafficWarden::start() {
    repeat(0, kGlance, [this] { lookAround(); });
}

void TrafficWarden::update() {
    forgetRemovedCars();
    for (Driver& driver : drivers_) {
        // Braking from full pace to a stop takes about 0.6 seconds, picking up again 2.5.
        driver.pace = moveTowards(driver.pace, driver.wantedPace,
                                  deltaTime() * (driver.wantedPace < driver.pace ? kBraking : kPickUp));
        if (!driver.animator) {
            driver.car.get<NavAgent>().speed = driver.topSpeed * driver.wantedPace;
            continue;
        }
        driver.animator->speed = driver.pace;
        // A disabled animator is moved on by hand, each frame in sight, and by whole glances in
        // lookAround() otherwise. `inSight` keeps a car from getting both.
        if (driver.inSight && !driver.animator->enabled())
            driver.animator->advance(deltaTime());
    }
}

void TrafficWarden::forgetRemovedCars() {
    std::erase_if(drivers_, [](const Driver& driver) { return !driver.car; });
}

void TrafficWarden::lookAround() {
    constexpr float kSightMargin = 30;
    forgetRemovedCars();
    // `bike_` is exchanged even when there is no bike, so space is cleared once for each new one.
    if (const Object bike = tryFind("mopo"); bike != std::exchange(bike_, bike) && bike)
        clearSpace(bike.position());

    const Camera& camera = find<Camera>("Main Camera");
    for (Driver& driver : drivers_) {
        if (driver.animator && !driver.inSight && !driver.animator->enabled())
            driver.animator->advance(kGlance);
        driver.pose = driver.car.pose();
        driver.inSight =
            distance(driver.pose.position, camera.object().position()) < camera.farClip + kSightMargin;
    }
    // A separate loop, because each driver is compared with the others' poses, which must all be
    // fresh by now.
    for (Driver& driver : drivers_) {
        driver.wantedPace = paceInTraffic(driver);
        for (Object other : {police_, bike_})
            if (other)
                driver.wantedPace = glm::min(driver.wantedPace, paceBehind(driver.pose, other.position()));
    }
}

float TrafficWarden::paceInTraffic(Driver& driver) const {
    constexpr float kCrossingHalfWidth = 3.2f, kSameWay = 0.7f;
    float queueing = 1, crossing = 1;
    for (const Driver& other : drivers_) {
        if (&other == &driver || distance(other.pose.position, driver.pose.position) > kSlowsAt)
            continue;
        // The dot product of the headings: above 0.7 they are within about 45 degrees and the car
        // ahead is queued behind, between -0.7 and 0.7 it is crossing, and below that it is
        // oncoming and ignored.
        const float alike = dot(other.pose.rotation * kForward, driver.pose.rotation * kForward);
        if (alike > kSameWay)
            queueing = glm::min(queueing, paceBehind(driver.pose, other.pose.position, kCrossingHalfWidth));
        else if (alike > -kSameWay)
            crossing = glm::min(crossing, paceBehind(driver.pose, other.pose.position, kCrossingHalfWidth));
    }
    // Once the wait passes four seconds the driver disregards crossing cars, but still keeps its
    // distance in a queue. The count starts again as soon as nothing crossing slows it.
    driver.waited = crossing < 1 ? driver.waited + kGlance : 0;
    return driver.waited > kLongestWait ? queueing : glm::min(queueing, crossing);
}

void TrafficWarden::clearSpace(Vec3 place) {
    constexpr float kRoom = 14, kSkip = 3;
    // Runs before lookAround() has refreshed the poses, so the car is asked for its position
    // directly.
    for (Driver& driver : drivers_)
        if (driver.animator && distance(driver.car.position(), place) < kRoom) {
            driver.animator->speed = 1;
            driver.animator->advance(kSkip);
        }
}

} // namespace kickstand
