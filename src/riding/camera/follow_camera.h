#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// "The camera follows": a plain follow camera for test scenes.
class kameraseuraa : public Behaviour {
public:
    Object mopomies; ///< The bike.

    void start() override { send("findparts"); }
    void update() override;
    Operations operations() const override;

    Sequence findparts();

    /// Erases the saved game.
    void removeall();
};

} // namespace kickstand
