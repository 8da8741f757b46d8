#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/image.h"

#include <functional>

namespace kickstand {

/// A sheet behind what is drawn in pixels rather than in canvas units, such as the immediate drawing. It
/// stays on the rectangle that `place` gives for the screen's size, and is made again when that changes. Its
/// object must be a child of "Canvas" at the middle of the screen.
class PixelCard : public Behaviour {
public:
    /// Pixels from the upper left corner, y down.
    std::function<Rect(Vec2 screenSize)> place;
    ImageSettings look; ///< All but the size; fingers pass through it.

    void update() override;

private:
    Vec2 fitted_;
    Object sheet_;
};

} // namespace kickstand
