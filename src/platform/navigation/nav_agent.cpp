#include "platform/navigation/nav_agent.h"

#include "platform/navigation/navigation.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr float kBraking = 2;        // times the acceleration
constexpr float kPlanLife = 1;       // seconds; a vehicle swings wide of its path, so it asks again
constexpr float kTargetDrift = 0.1f; // of the way left; a destination that has moved further needs a new plan
constexpr float kCornerReach = 1.5f; // metres from a corner at which it counts as passed
constexpr float kArrived = 0.05f;    // metres
constexpr float kSwingWidth = 2;     // metres that a turn may carry it off its line
constexpr float kLeeway = 1;         // metres by which it may cut across an edge of the mesh
constexpr float kSlopeFollowing = 5; // per second

Vec3 level(Vec3 v) {
    return {v.x, 0, v.z};
}

float headingOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

} // namespace

void NavAgent::onEnable() {
    world().navigation().agents_.add(*this);
}

void NavAgent::onDisable() {
    world().navigation().agents_.remove(*this);
    currentSpeed_ = 0;
}

void NavAgent::setDestination(Vec3 destination) {
    const bool drifted = !destination_ || distance(destination, plannedFor_) >
                                              kTargetDrift * distance(destination, object().position());
    if (drifted) {
        world().navigation().mesh(); // a scene without one faults here, in the behaviour that asked
        planAge_ = kPlanLife;
    }
    destination_ = destination;
}

void NavAgent::warp(Vec3 position) {
    object().setPosition(world().navigation().mesh().nearestPoint(position));
    destination_.reset();
    currentSpeed_ = 0;
}

void NavAgent::plan() {
    path_ = world().navigation().mesh().findPath(object().position(), *destination_);
    plannedFor_ = *destination_;
    planAge_ = 0;
}

void NavAgent::drive(float seconds) {
    if (!destination_)
        return;
    planAge_ += seconds;
    if (planAge_ >= kPlanLife)
        plan();

    const Vec3 position = object().position();
    while (path_.size() > 1 && length(level(path_.front() - position)) < kCornerReach)
        path_.erase(path_.begin());
    const bool arrived = path_.empty() || (path_.size() == 1 && length(level(path_.front() - position)) <
                                                                    stoppingDistance + kArrived);
    if (arrived && currentSpeed_ == 0)
        return;

    const Vec3 nose = object().forward();
    float heading = headingOf(nose);
    float wantedSpeed = 0;
    if (!arrived) {
        const float turn = deltaAngle(heading, headingOf(path_.front() - position));
        heading += clamp(turn, -turnSpeed * seconds, turnSpeed * seconds);
        wantedSpeed = safeSpeed(position, turn);
    }
    currentSpeed_ = moveTowards(currentSpeed_, wantedSpeed,
                                acceleration * seconds * (wantedSpeed < currentSpeed_ ? kBraking : 1));

    const Vec3 ahead = position + euler(0, heading, 0) * kForward * (currentSpeed_ * seconds);
    const Vec3 ground = world().navigation().mesh().nearestPoint(ahead);
    const Vec3 next = moveTowards(ground, {ahead.x, ground.y, ahead.z}, kLeeway);
    const float climb = lerp(nose.y, normalized(next - position).y, kSlopeFollowing * seconds);
    object().setPose({next, euler(-degrees(std::asin(climb)), heading, 0)});
}

float NavAgent::safeSpeed(Vec3 position, float turn) const {
    // A turn through an angle a on a radius r ends r (1 - cos a) to the side.
    const auto cornering = [&](float angle) {
        return radians(turnSpeed) * kSwingWidth / glm::max(1 - std::cos(radians(angle)), 1e-4f);
    };
    const Vec3 leg = level(path_.front() - position);
    const bool last = path_.size() == 1;
    const float atCorner = last ? 0 : cornering(deltaAngle(headingOf(leg), headingOf(path_[1] - path_[0])));
    const float room = glm::max(length(leg) - (last ? stoppingDistance : kCornerReach), 0.0f);
    const float braking = std::sqrt(atCorner * atCorner + kBraking * acceleration * room);

    // Any faster and the corner would lie inside its turning circle, and it would go round and round.
    const float reaching =
        radians(turnSpeed) * length(leg) / glm::max(3 * std::abs(std::sin(radians(turn))), 1e-4f);
    return glm::min(glm::min(speed, braking), glm::min(cornering(turn), reaching));
}

} // namespace kickstand
