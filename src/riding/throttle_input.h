#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Switches the throttle between a slider (child 0 of "Control") and buttons (child 1).
class throttlesettings : public Behaviour {
public:
    bool isslider = false;

    void start() override;
    Operations operations() const override;

    /// Applies the saved mode a moment later.
    Sequence findparts();
    void change();
};

class gaspedal : public Behaviour {};

} // namespace kickstand
