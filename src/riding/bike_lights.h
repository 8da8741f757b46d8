#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// "Lights": children 0 and 1 blink in turn. In a ride they are on only at the highest graphics level.
class valot : public Behaviour {
public:
    Object lapsi0, lapsi1; ///< The two children.
    int shadow = 0;        ///< The graphics level; in the garage, the highest.
    int laskurii = 0;      ///< Steps since the lights swapped.
    bool valoon = false;   ///< Whether `lapsi1` is the one that is lit.

    void start() override;
    void fixedUpdate() override;
};

/// A tail light that breaks off, and pays, when a wheelie puts it on the ground. It starts as a kinematic 2D
/// body with a trigger box.
class taillight : public Behaviour {
public:
    Object sound1;       ///< The second sound player, "sound3".
    int maa = 0;         ///< The RideSelector.
    bool laskee = false; ///< It has fallen off, and its steps are being counted.
    int mytime = 0;      ///< Steps since it fell off.

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(Object other) override;

private:
    void fallOff();
    void payReward();
};

/// Marks the animation state of a kick to the right; it has nothing to do.
class kickright : public Behaviour {};

} // namespace kickstand
