#pragma once

#include "content/wiring/bike/ridden_bike.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace kickstand {

/// Passes the ride screen's controls on to the bike that the camera follows, and takes up each new bike.
class RideControls : public Behaviour {
public:
    Ref<Button> throttle, brake, leanBack, leanForward, clutch, steerLeft, steerRight;
    Ref<Slider> throttleSlider;
    Object menu; ///< The controls are dead while it is on the screen.

    std::vector<Object> keyHints; ///< Shown to a player with keys.
    Object steeringPads;          ///< Shown on a touch screen that cannot be tilted.
    bool drivesBike = true;       ///< Off where other controls drive it; the instruments still follow it.

    /// The bike has been taken away, and the next is yet to start.
    Event<> onBikeGone;

    /// Null while there is none.
    const RiddenBike* bike() const { return bike_ && bike_->exists() ? bike_.get() : nullptr; }
    bool isMenuShown() const;

    void fixedUpdate() override {
        if (drivesBike)
            driveBike();
    }
    void update() override;

    void shiftUp();
    void shiftDown();
    void fireNitro();

private:
    void followBike();
    void driveBike();
    void suitDevice();

    std::unique_ptr<RiddenBike> bike_;
};

} // namespace kickstand
