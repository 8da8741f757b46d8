#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace kickstand {

class OverlayPainter;

enum class Direction { Horizontal, Vertical };

/// Something on the screen: a rectangle centred on its object, which stands somewhere below a `Canvas`.
/// Widgets are drawn in hierarchy order, so later ones cover earlier ones.
class Widget : public Component {
public:
    Vec2 size;                  ///< In the object's own units.
    bool stretch = false;       ///< As large as the screen, whatever `size` says.
    bool blocksTouches = false; ///< A finger here goes to the nearest control on or above this object.

    /// `size`, or the screen's size in the object's units when stretched.
    Vec2 extent() const;

    /// Whether the rectangle holds a point, in screen pixels.
    bool contains(Vec2 screenPoint) const;

    /// The upright box around the rectangle, in screen pixels.
    Rect screenRect() const;

    /// A screen point in the object's own units.
    Vec2 toLocal(Vec2 screenPoint) const;

    virtual void paint(OverlayPainter&) {}

protected:
    Widget(Vec2 size, bool stretch, bool blocksTouches)
        : size(size), stretch(stretch), blocksTouches(blocksTouches) {}
};

/// A widget with a colour: a text or a picture.
class Graphic : public Widget {
public:
    Color color;

protected:
    Graphic(Vec2 size, Color color, bool stretch, bool blocksTouches)
        : Widget(size, stretch, blocksTouches), color(color) {}
};

/// Mixed into a component, it is asked before any widget on the same object takes a finger.
class RaycastFilter {
public:
    virtual bool acceptsTouch(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

} // namespace kickstand
