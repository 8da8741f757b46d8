#pragma once

#include "content/models/bike/bike_model.h"
#include "platform/core/behaviour.h"
#include "platform/physics/physics.h"

#include <optional>

namespace kickstand {

struct LinkageSettings {
    float dialRange = 100;    ///< The highest figure on the speedometer.
    float speedFigure = 2.5f; ///< Its reading at a metre a second.
    float bumpTravel = 0.05f; ///< How far a wheel can rise above its rest.
};

/// Keeps a ridden bike in one piece, for the eye alone. The physics turns the body about the rear axle and
/// lets the wheels hang far below it; this leans it on its tyres instead, holds the wheels within their
/// travel, and makes the swingarm, the shock, the speedometer and the blob shadow follow. The shock is
/// turned by a `RearLookAt` towards the foot that this moves with the swingarm, and by this itself in the
/// rides where that rests.
class BikeLinkage : public Behaviour {
public:
    BikeLinkage(const BikeRig& rig, const LinkageSettings& settings);

    void awake() override;
    void lateUpdate() override;

private:
    /// Lays the shadow on the ground, and returns how high the bike is above it.
    float groundShadow();

    /// Returns how far the lean has lowered the axles.
    float leanOnTyres() const;

    /// Each axle ends between hanging fully and `highest` above its rest.
    void limitTravel(float highest) const;

    void followRearAxle() const;
    void turnNeedle() const;

    BikeRig rig_;
    LinkageSettings settings_;

    // At rest, each in its parent's space.
    Vec3 bodyRest_, frontAxleRest_, rearAxleRest_;
    Vec3 shockFoot_;    ///< In the swingarm's space.
    Object footMarker_; ///< "ShockFoot", beside the shock, where its lower eye meets the swingarm.

    /// The ground found by the last look, whose plane stands in for it for a few frames.
    std::optional<RayHit> ground_;
    int framesSinceLook_ = 0;
};

} // namespace kickstand
