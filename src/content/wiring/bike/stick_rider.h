#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class BikeController;
class controlHub;

/// In the stick park, where no ride buttons are: rides the bike from the sticks' record, as the camera's
/// forwarders ride it elsewhere, and points the keyboard and the chase camera at each new bike. On
/// "gameScenario".
class StickRider : public Behaviour {
public:
    /// Share of the throttle stick's travel from which the throttle is fully open, since nothing less drives.
    static constexpr float kOpensFrom = 0.8f;

    void start() override;
    void update() override;

    /// After the bike has read the phone's tilt, so that the stick's steering holds for the next step.
    void lateUpdate() override;

private:
    void takeUpBike();
    void ride(BikeController& bike);

    Ref<controlHub> hub_;
    Ref<BikeController> bike_;
    bool leaningBack_ = false, leaningForward_ = false;
};

} // namespace kickstand
