#pragma once

#include "platform/core/behaviour.h"
#include "platform/render/material.h"

#include <span>

namespace kickstand {

enum class PaintSlot;

/// On a bike's root: shows on this one copy what the player has chosen for its model. A copy that is not the
/// player's has it removed before it starts.
class BikeDresser : public Behaviour {
public:
    explicit BikeDresser(int model) : model_(model) {}

    /// A bike that is for sale stays stock, and a parked one goes without the paint of the bike in use.
    void start() override;

    void showPartStages() const;

    /// `stages` is by `PartSlot`.
    void showPartStages(std::span<const int> stages) const;
    void showPartLevels() const;
    void applyColourShop() const;
    void applyPaintMenu() const;

private:
    int model_;
};

/// Paints the bike with the paint menu's paints by their stored numbers, in the order of `PaintSlot`. A
/// number of 0 or 1, or out of range, leaves the area unpainted.
void applyPaintNumbers(Object bike, std::span<const int> numbers);

/// What an area of a model looks like without the paint menu's paint.
MaterialPtr unpaintedMaterial(World& world, int model, PaintSlot area);

/// Puts a decal on every badge below `parts`.
void showDecal(Object parts, int model, int number);

} // namespace kickstand
