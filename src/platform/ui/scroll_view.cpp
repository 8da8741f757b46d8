/*
 * Scrolls by moving the content object, whose position is the only record of the offset. Drags,
 * glides and reveals all go through setOffset, which keeps the offset between 0 and maxOffset. The
 * speed is a running average of recent drags, and it carries the list on after release.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/drawing/overlay_painter.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr float kGlideKept = 0.94f; // of the speed, each frame
constexpr float kSlowestGlide = 0.3f;
constexpr float kBarWidth = 4;
constexpr float kShortestBar = 32;

} // namespace

// The inverse of setOffset: in a vertical view 400 long, offset 0 puts the content at y 200 and
// offset 50 at y 250. Change both together.
float ScrollView::offset() const {
    return -along(Vec2(content().localPosition())) - viewLength() / 2;
}

// Finds the far end of the active direct children. An item centred 950 along and 100 long ends at
// 1000; with padding 20 and a view of 400, the result is 620. It is 0 when everything fits.
float ScrollView::maxOffset() const {
    const int axis = int(direction());
    float end = 0;
    for (Object item : content().children())
        for (Component* component : item.components())
            if (const auto* widget = dynamic_cast<Widget*>(component); widget && item.activeSelf())
                end = std::max(end, along(Vec2(item.localPosition())) +
                                        widget->size[axis] * item.localScale()[axis] / 2);
    return std::max(end + settings_.endPadding - viewLength(), 0.0f);
}

void ScrollView::setOffset(float offset) {
    const float back = clamp(offset, 0, maxOffset()) + viewLength() / 2;
    content().setLocalPosition(direction() == Direction::Vertical ? Vec3(0, back, 0) : Vec3(-back, 0, 0));
}

// Brings the item to the middle of the view, or as near as the ends allow. Without the reset, a
// glide would carry it off again.
void ScrollView::reveal(Object item) {
    speed_ = 0;
    setOffset(offset() + along(toLocal(Vec2(item.position()))));
}

void ScrollView::dragged(const Pointer& pointer) {
    const float step = along(toLocal(pointer.position - pointer.delta) - toLocal(pointer.position));
    // A resting finger sends steps of 0, which halve the speed each time: from 8 it takes five to
    // fall below the slowest glide.
    speed_ = lerp(speed_, step, 0.5f);
    setOffset(offset() + step);
}

bool ScrollView::glide() {
    if (isHeld() || std::abs(speed_) < kSlowestGlide)
        return false;
    setOffset(offset() + speed_);
    speed_ *= kGlideKept;
    return true;
}

void ScrollView::paint(OverlayPainter& painter) {
    const float hidden = maxOffset();
    if (hidden == 0)
        return;
    // A view of 400 with 1200 hidden gets a bar of 100, whose centre runs from -150 to 150. The
    // early return keeps `hidden` from being 0 in the division below.
    const float bar = std::max(viewLength() * viewLength() / (viewLength() + hidden), kShortestBar);
    const float place = (viewLength() - bar) * (offset() / hidden - 0.5f);
    const Vec2 side = size / 2.0f - kBarWidth;
    const bool vertical = direction() == Direction::Vertical;
    // y points up, so the vertical bar negates `place` to start at the top.
    painter.image({.size = vertical ? Vec2(kBarWidth, bar) : Vec2(bar, kBarWidth),
                   .color = settings_.barColor,
                   .radius = kRound},
                  vertical ? Vec2(side.x, -place) : Vec2(place, -side.y));
}

} // namespace kickstand
