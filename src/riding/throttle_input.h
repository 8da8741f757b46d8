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

/// Passes the throttle slider beside it on to the camera's forwarder.
class gasslider : public Behaviour {
public:
    Object cameraa; ///< The camera.

    void changeevaluee();

    /// The finger has let go.
    void exittt();
};

class gaspedal : public Behaviour {};

} // namespace kickstand
