#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// A popup's life: it rises and fades, or grows for a new record, and then removes itself.
class coinprefab : public Behaviour {
public:
    float mytime = 0;         ///< Physics steps lived; starting below 0 makes the life longer.
    float maxtime = 50;       ///< The popup ends once `mytime` is past this.
    float aarvo = 1;          ///< Alpha of the text and the image.
    bool isnewrecord = false; ///< Grows instead of rising and fading.
    float kasvaja = 1;        ///< Scale of a growing popup.

    void fixedUpdate() override;
};

/// Removes its object after a number of physics steps.
class timerr : public Behaviour {
public:
    float timerrr = 100; ///< Steps left.

    void fixedUpdate() override;
};

} // namespace kickstand
