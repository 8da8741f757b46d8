#pragma once

#include "platform/core/component.h"

#include <optional>

namespace kickstand {

struct NavAgentSettings {
    float speed = 10;           ///< The fastest it goes, m/s.
    float acceleration = 8;     ///< m/s². It brakes twice as hard.
    float turnSpeed = 120;      ///< Degrees a second.
    float stoppingDistance = 0; ///< Metres short of the destination.
};

/// Drives its object over the scene's navigation mesh as a vehicle goes: nose first, slowing for corners and
/// for the end. The object's origin runs on the ground. Agents do not avoid each other.
class NavAgent : public Component, public NavAgentSettings {
public:
    explicit NavAgent(const NavAgentSettings& settings = {}) : NavAgentSettings(settings) {}

    /// Cheap enough to call every frame with a moving target.
    void setDestination(Vec3 destination);

    /// Stands the object on the mesh at the point nearest to `position`, and forgets the destination.
    void warp(Vec3 position);

    /// m/s along its nose.
    float currentSpeed() const { return currentSpeed_; }

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    void drive(float seconds);
    void plan();

    /// The most that leaves room to turn by `turn` degrees now, and to take the next corner.
    float safeSpeed(Vec3 position, float turn) const;

    std::optional<Vec3> destination_;
    Vec3 plannedFor_;
    std::vector<Vec3> path_; ///< The corners still ahead.
    float planAge_ = 0;      ///< Seconds.
    float currentSpeed_ = 0;
};

} // namespace kickstand
