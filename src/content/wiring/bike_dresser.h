#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// On a bike's root: shows on this one copy what the player has chosen for its model. A copy that is not the
/// player's has it removed before it starts.
class BikeDresser : public Behaviour {
public:
    explicit BikeDresser(int model) : model_(model) {}

    /// A bike that is for sale stays stock, and a parked one goes without the paint of the bike in use.
    void start() override;

    void showPartStages() const;
    void showPartLevels() const;
    void applyColourShop() const;
    void applyPaintMenu() const;

private:
    int model_;
};

} // namespace kickstand
