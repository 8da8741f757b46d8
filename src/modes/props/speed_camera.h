#pragma once

#include "platform/core/behaviour.h"
#include "riding/ride_rules.h"

namespace kickstand {

/// The speed camera, on the trigger "nopeuskamera". Child 0 is its flash.
class nopeuskamera : public SpeedCamera {
public:
    Operations operations() const override;

    /// "Take a photo": the shutter, the flash, and the speed in a popup.
    void otakuva() override;

    /// "Open the photo big". It pauses the ride, and hides the canvas's first child.
    void avaakuvaisoksi();

    // "Close the big photo" and "close the small photo".
    void suljeisokuva() {}
    void suljepienikuva() {}

private:
    Sequence suljekamera(); ///< "Close the camera": ends the flash.
};

} // namespace kickstand
