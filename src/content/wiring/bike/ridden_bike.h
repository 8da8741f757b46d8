#pragma once

#include "platform/core/object.h"

#include <memory>

namespace kickstand {

/// What the player's hands are doing.
struct RideInput {
    float throttle = 0; ///< 0..1.
    bool brake = false;
    bool leanBack = false;
    bool leanForward = false;
    bool clutch = false;
};

/// What the instruments show.
struct BikeReadings {
    float speed = 0; ///< The game's speed figure.
    std::string gear = "N";
    float revs = 0;           ///< 0..1 of the dial.
    bool turnsNeedle = false; ///< The bike has a `SpeedoMeter` for that.

    /// What letting the clutch go would do.
    enum class Launch { Nothing, Wheelie, Wheelspin } launch = Launch::Nothing;
};

/// The player's bike as the ride screen sees it, whichever physics behaviour it has.
class RiddenBike {
public:
    /// Null for an object that cannot be ridden.
    static std::unique_ptr<RiddenBike> of(Object bike);

    virtual ~RiddenBike() = default;

    /// Nothing else may be called once the bike has gone.
    virtual bool exists() const = 0;

    /// Called with the controls' state at least once a frame. After the end of the run it has no effect.
    virtual void control(const RideInput& input) = 0;

    /// The controls were taken away in mid-press: everything is let go, with none of a release's effects.
    virtual void abandon() = 0;

    virtual void shiftUp() = 0;
    virtual void shiftDown() = 0;

    /// Whether it is burning afterwards.
    virtual bool fireNitro() = 0;

    virtual BikeReadings readings() const = 0;
};

} // namespace kickstand
