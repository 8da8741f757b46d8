#include "content/wiring/ride/autopilot.h"

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/world.h"
#include "riding/bike_control.h"

#include <algorithm>

namespace kickstand {

namespace {

// Speeds here are metres a second.

constexpr float kLeastLookAhead = 5;
constexpr float kLookAheadTime = 0.45f;
constexpr float kTeleportDistance = 20;

// What a bike is counted on to manage.
constexpr float kTightestRadius = 5;
constexpr float kRadiusPerSpeed = 1.5f; ///< At full tilt.
constexpr float kCornerMargin = 0.7f;   ///< The share of that speed at which a corner is taken.
constexpr float kCornerEntry = 12;      ///< How far before a corner the turn may start.
constexpr float kSlowestCorner = 6;
constexpr float kDeceleration = 6;
constexpr float kPlanningDistance = 1000;

constexpr float kBrakesAbove = 1.5f;      ///< Over the safe speed; up to there it only closes the throttle.
constexpr float kStopped = 1;             ///< Braking on from here would reverse.
constexpr float kTiltWhileBraking = 0.5f; ///< More would start a slide.

// Degrees. A wheelie is held by tapping the lean button, which lets the bike gather speed and change up.
constexpr float kWheelieAngle = 40;
constexpr float kLowWheelie = 25;   ///< Below it the throttle opens, even at the safe speed.
constexpr float kSteepWheelie = 48; ///< Above it the throttle closes.

constexpr float kLookOutDistance = 90;
constexpr float kAlongside = 6;         ///< A hazard counts until it is this far behind.
constexpr float kAmpleClearance = 1.3f; ///< From the bike's middle to a hazard's side.
constexpr float kLeastClearance = 0.6f;
constexpr float kSwerveTime = 1.2f;
constexpr float kHarmlessSpeed = 6; ///< Too slow for a hit to throw the rider.

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// A straight stretch of a route, seen from above.
struct Leg {
    Leg(const Route& route, int index)
        : start(flat(route.point(index).position)), end(flat(route.point(index + 1).position)),
          direction(normalized(end - start)), span(distance(start, end)) {}

    float progress(Vec3 position) const { return clamp(dot(position - start, direction), 0, span); }
    Vec3 right() const { return cross(kUp, direction); }
    float distanceTo(Vec3 position) const {
        return distance(position, start + direction * progress(position));
    }

    Vec3 start, end, direction;
    float span;
};

float cornerSpeed(const Leg& into, const Leg& outOf) {
    const float turn = std::acos(clamp(dot(into.direction, outOf.direction), -1, 1));
    const float entry = std::min({into.span / 2, outOf.span / 2, kCornerEntry});
    const float radius = entry / std::max(std::tan(std::min(turn / 2, kPi / 2.1f)), 1e-4f);
    return std::max(kCornerMargin * radius / kRadiusPerSpeed, kSlowestCorner);
}

} // namespace

const RoutePoint& Route::point(int index) const {
    const int count = int(points.size());
    return points[looped ? index % count : std::min(index, count - 1)];
}

void Route::replace(std::vector<RoutePoint> newPoints) {
    points = std::move(newPoints);
    ++revision_;
}

Route& addRoute(Scene& scene, RouteSettings settings) {
    if (settings.points.size() < 2)
        throw Fault("a route needs at least two points");
    return scene.create("Route").add<Route>(std::move(settings));
}

void Autopilot::steer() {
    const Route& route = world_.scene().find("Route").get<Route>();
    const Object bike = world_.scene().tryFind("mopo");
    if (!bike)
        return work({});
    const Vec3 position = flat(bike.position());
    if (bike != bike_ || route.revision() != revision_ ||
        distance(position, lastPosition_) > kTeleportDistance)
        join(route, bike);
    lastPosition_ = position;
    passPoints(route, position);

    // It steers for the arc that leads to a point a little way along the route.
    const float speed = length(bike.root().get<Rigidbody>().velocity());
    const bool isClear = route.room == 0 || swerve(route, position, speed);
    const Vec3 goal = pointAhead(route, position, kLeastLookAhead + speed * kLookAheadTime) - position;
    const Vec3 heading = normalized(flat(bike.forward()));
    const float aside = dot(goal, cross(kUp, heading));
    const float curvature = 2 * aside / std::max(dot(goal, goal), 1.0f);
    const float tilt = dot(goal, heading) < 0
                           ? std::copysign(1.0f, aside)
                           : curvature * std::max(speed * kRadiusPerSpeed, kTightestRadius);

    const float safe =
        isClear ? safeSpeed(route, position) : std::min(safeSpeed(route, position), kHarmlessSpeed);
    const bool brake = speed > kStopped && (speed > safe + kBrakesAbove || safe < kStopped);
    const auto* control = bike.tryGet<BikeControl>();
    const float front = control ? control->Wheelie : 0;
    const bool wheelie = route.point(leg_).wheelie && !brake;
    const float mostTilt = brake ? kTiltWhileBraking : 1;
    work({.tilt = clamp(tilt, -mostTilt, mostTilt),
          .throttle = front < kSteepWheelie && !brake && safe >= kStopped &&
                      (speed < safe || (wheelie && front < kLowWheelie)),
          .brake = brake,
          .leanBack = wheelie && front < kWheelieAngle});
}

void Autopilot::join(const Route& route, Object bike) {
    constexpr float kCostOfTurningRound = 30; // metres
    const auto cost = [&](int index) {
        const Leg leg(route, index);
        return leg.distanceTo(flat(bike.position())) -
               dot(leg.direction, bike.forward()) * kCostOfTurningRound / 2;
    };
    bike_ = bike;
    revision_ = route.revision();
    leg_ = 0;
    for (int index = 1; index < route.legCount(); ++index)
        if (cost(index) < cost(leg_))
            leg_ = index;
}

void Autopilot::passPoints(const Route& route, Vec3 position) {
    for (int passed = 0; passed < route.legCount() && (route.looped || leg_ + 1 < route.legCount());
         ++passed) {
        const Leg leg(route, leg_);
        const float left = leg.span - leg.progress(position);
        if (left > 0 &&
            (left > kCornerEntry || leg.distanceTo(position) <= Leg(route, leg_ + 1).distanceTo(position)))
            return;
        leg_ = (leg_ + 1) % route.legCount();
    }
}

Vec3 Autopilot::pointAhead(const Route& route, Vec3 position, float reach) const {
    float along = Leg(route, leg_).progress(position) + reach;
    for (int index = leg_;; ++index) {
        const Leg leg(route, index);
        const bool isLast = index + 1 >= route.legCount() + (route.looped ? leg_ : 0);
        if (along <= leg.span || isLast)
            return leg.start + leg.direction * along + leg.right() * across_;
        along -= leg.span;
    }
}

/// The speed from which the bike can still slow down for every corner and limit ahead.
float Autopilot::safeSpeed(const Route& route, Vec3 position) const {
    float safe = route.point(leg_).speedLimit / kSpeedScale;
    const auto slowTo = [&](float speed, float within) {
        safe = std::min(safe, std::sqrt(speed * speed + 2 * kDeceleration * std::max(within, 0.0f)));
    };
    float ahead = -Leg(route, leg_).progress(position);
    // Nothing further than the braking distance from the speed found so far can lower it.
    const auto mayMatter = [&] { return 2 * kDeceleration * (ahead - kCornerEntry) <= safe * safe; };
    for (int index = leg_; index < leg_ + route.legCount() && ahead < kPlanningDistance && mayMatter();
         ++index) {
        const Leg leg(route, index);
        ahead += leg.span;
        if (!route.looped && index + 1 == route.legCount()) {
            slowTo(0, ahead);
            break;
        }
        slowTo(cornerSpeed(leg, Leg(route, index + 1)), ahead - kCornerEntry);
        slowTo(route.point(index + 1).speedLimit / kSpeedScale, ahead);
    }
    return safe;
}

/// A car or a loose obstacle, measured along the route from the bike and across it from its middle.
struct Autopilot::Hazard {
    float ahead, across, halfWidth;

    float clearanceAt(float line) const { return std::abs(line - across) - halfWidth; }
};

std::vector<Autopilot::Hazard> Autopilot::hazardsAhead(const Route& route, Vec3 position) const {
    constexpr Vec2 kHalfCar{1, 2.4f}, kHalfObstacle{1.2f, 0.7f};
    std::vector<Hazard> hazards;
    for (const auto& [tag, half] : {std::pair("car", kHalfCar), std::pair("este", kHalfObstacle)})
        for (Object thing : world_.scene().findTagged(tag)) {
            const Vec3 place = flat(thing.position());
            if (distance(place, position) > kLookOutDistance || !thing.tryGet<Rigidbody>() ||
                thing == bike_.root())
                continue;
            float passed = -Leg(route, leg_).progress(position);
            for (int index = leg_; passed < kLookOutDistance && (route.looped || index < route.legCount());
                 ++index) {
                const Leg leg(route, index);
                if (const float along = dot(place - leg.start, leg.direction); along <= leg.span) {
                    const Vec2 sideways{dot(thing.right(), leg.right()), dot(thing.forward(), leg.right())};
                    if (passed + along > -kAlongside)
                        hazards.push_back({passed + along, dot(place - leg.start, leg.right()),
                                           dot(glm::abs(sideways), half)});
                    break;
                }
                passed += leg.span;
            }
        }
    return hazards;
}

/// Chooses the line with the most room, and tells whether the bike can keep its speed on the way to it.
bool Autopilot::swerve(const Route& route, Vec3 position, float speed) {
    constexpr float kLineSpacing = 0.25f, kPullToMiddle = 0.03f;
    const Leg leg(route, leg_);
    const float present = dot(position - leg.start, leg.right());
    const float tooNearToCross = kAlongside + speed * kSwerveTime;
    const std::vector<Hazard> hazards = hazardsAhead(route, position);

    const auto meritOf = [&](float line) {
        float merit = -kPullToMiddle * (std::abs(line) + std::abs(line - across_) / 2);
        for (const Hazard& hazard : hazards) {
            const bool crosses =
                hazard.ahead < tooNearToCross && (line < hazard.across) != (present < hazard.across);
            const float lack = kAmpleClearance - (crosses ? -hazard.halfWidth : hazard.clearanceAt(line));
            if (lack > 0)
                merit -= lack * lack * tooNearToCross / std::max(hazard.ahead, tooNearToCross / 2);
        }
        return merit;
    };
    float best = 0;
    for (float line = -route.room; line <= route.room; line += kLineSpacing)
        if (meritOf(line) > meritOf(best))
            best = line;
    across_ = best;

    const float stopping = kAlongside + speed * speed / (2 * kDeceleration);
    return std::ranges::none_of(hazards, [&](const Hazard& hazard) {
        return hazard.ahead > 0 && hazard.ahead < stopping && hazard.clearanceAt(present) < kLeastClearance;
    });
}

void Autopilot::work(const Controls& controls) {
    Input& input = world_.input();
    const auto setKey = [&](Key key, bool Controls::*button) {
        if (controls.*button != held_.*button)
            input.reportKey(key, controls.*button);
    };
    input.reportTilt(controls.tilt);
    setKey(Key::W, &Controls::throttle);
    setKey(Key::S, &Controls::brake);
    setKey(Key::Space, &Controls::leanBack);
    held_ = controls;
}

} // namespace kickstand
