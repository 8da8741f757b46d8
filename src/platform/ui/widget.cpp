/*
 * Converts between a widget's own units and screen pixels, for hit tests and clipping. extent()
 * gives the size that the other tests build on, so a stretched widget is handled like any other.
 */
#include "platform/ui/widget.h"

#include "platform/world.h"

namespace kickstand {

Vec2 Widget::extent() const {
    if (!stretch)
        return size;
    constexpr float kOverlap = 4; // pixels, so that the soft edge lies outside the screen
    // On a screen 1280 wide at scale 2, this gives 1284 / 2 = 642 units. The floor keeps a scale
    // of zero from dividing by zero.
    return (world().screenSize() + kOverlap) / glm::max(glm::abs(Vec2(object().scale())), 1e-4f);
}

bool Widget::contains(Vec2 screenPoint) const {
    const Vec2 box = extent();
    return screenRect().contains(screenPoint) &&
           Rect{-box.x / 2, -box.y / 2, box.x, box.y}.contains(toLocal(screenPoint));
}

Rect Widget::screenRect() const {
    const Vec2 box = extent() * Vec2(object().scale());
    // Turned by 90 degrees, a box of 100 by 20 spans 20 by 100.
    const Vec2 span = glm::abs(Vec2(object().right()) * box.x) + glm::abs(Vec2(object().up()) * box.y);
    const Vec2 low = Vec2(object().position()) - span / 2.0f;
    return {low.x, low.y, span.x, span.y};
}

Vec2 Widget::toLocal(Vec2 screenPoint) const {
    return Vec2(object().inverseTransformPoint({screenPoint, object().position().z}));
}

} // namespace kickstand
