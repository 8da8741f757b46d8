#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// The turbo's whistle, on "sound4" beside a looping audio source. It spools up under throttle and blows off
/// when the throttle shuts. For a bike whose intake is too plain to have a turbo, the object removes itself.
class turbosound : public Behaviour {
public:
    int moponumero = 0; ///< The stage of the ridden model's intake.
    bool ready = false; ///< Whoever silences the whistle clears this; `resettt` or a new bike sets it again.
    int laskuri = 0;    ///< How far the turbo has spooled, 0..100.
    Object kaasupolin;  ///< "Throttle pedal": the bike.
    Object sound3;      ///< The sound player that blows off.

    void start() override;
    void fixedUpdate() override;
    Operations operations() const override;

    /// Looks for the bike again, and whistles from a second later.
    void resettt();

private:
    Sequence findparts();
    void spool();

    bool searching_ = false;
};

} // namespace kickstand
