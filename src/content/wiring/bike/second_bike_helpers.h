// What joins a BikeController to its model, to the scenery and to the ride screen. Each sits on the bike.
#pragma once

#include "content/models/bike/bike_model.h"
#include "platform/core/behaviour.h"

namespace kickstand {

class BikeController;
class BikerAnim;

/// Moves the model's wheels and bars, and the rider's wrist and gaze, as the physics has them. It comes
/// before the `BikeLinkage`.
class SecondBikePoser : public Behaviour {
public:
    SecondBikePoser(const BikeRig& rig, BikerAnim& rider, BikeController& bike);

    void update() override;

private:
    void poseWheels();
    void poseRider() const;

    BikeRig rig_;
    Ref<BikerAnim> rider_;
    Ref<BikeController> bike_;
    Quat steerRest_;
    Vec3 frontAxleRest_, rearAxleRest_;
    float shownSteering_ = 0; ///< Degrees.
};

/// Crashes the bike when its body hits something hard or leaves the world, and lets a crashed one fall over
/// with its engine dead.
class SecondBikeWreck : public Behaviour {
public:
    explicit SecondBikeWreck(BikeController& bike);

    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    Ref<BikeController> bike_;
    bool wrecked_ = false;
    float side_ = 1; ///< The way that it falls, as the sign of a roll.
};

/// Suits the ride screen to a bike that jumps, and has neither nitro nor a gear lever.
class SecondBikeScreen : public Behaviour {
public:
    void start() override;
};

} // namespace kickstand
