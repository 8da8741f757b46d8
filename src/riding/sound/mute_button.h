#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/image.h"

namespace kickstand {

/// Turns all sound off and on, and remembers the choice. Sits beside the button's image.
class mutesound : public Behaviour {
public:
    // Each sprite is named for what a press would bring.
    Sprite muted;  ///< Shown while the sound is on.
    Sprite normal; ///< Shown while the sound is off.
    bool muteison = false;

    void start() override;
    void changevoice();
};

} // namespace kickstand
