#pragma once

#include "platform/core/component.h"

namespace kickstand {

/// What the player asks of a `BikeController` bike and its rider, on "gameScenario". Axes are -1..1.
class controlHub : public Component {
public:
    float Vertical = 0;            ///< Throttle.
    float Horizontal = 0;          ///< Steering.
    float VerticalMassShift = 0;   ///< The rider's weight; positive is forward.
    float HorizontalMassShift = 0; ///< Positive is to the right.
    bool ESPMode = false;
    bool rearBrakeOn = false;
    bool restartBike = false;     ///< Stands the bike up where it is.
    bool fullRestartBike = false; ///< With `restartBike`, takes it back to the start first.
    bool reverse = false;
};

} // namespace kickstand
