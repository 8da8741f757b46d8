/*
 * Sets the pivot's x alone. While the shop window is closed it is 1 or 0 at once; otherwise it
 * eases to the selected bike as long as siirtyy is set, and else stays.
 */
#include "content/wiring/ride/pivot_guide.h"

#include "content/wiring/garage/garage_window.h"
#include "garage/garage_controller.h"

namespace kickstand {
namespace {

constexpr float kEasing = 0.16f; ///< Share of the way in each frame.

} // namespace

void PivotGuide::update() {
    Vec3 position = object().position();
    if (!find<GarageWindow>("bikeshopwindow").isOpen())
        position.x = isWindowBesideBike() ? 1 : 0;
    else if (const Object selected = garage().selection(); selected && garage().siirtyy)
        position.x = lerp(position.x, selected.position().x, kEasing);
    object().setPosition(position);
}

bool PivotGuide::isWindowBesideBike() const {
    for (Object child : windows.children())
        if (const GarageWindow* window = child.tryGet<GarageWindow>();
            window && window->isBesideBike && window->isOpen())
            return true;
    return false;
}

} // namespace kickstand
