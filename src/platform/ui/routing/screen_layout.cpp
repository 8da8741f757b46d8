/*
 * Flattens the canvases into one list of showing widgets, parents before children, and answers
 * touch questions from it. What an object passes down travels by value through collect, so
 * siblings do not affect each other. hit walks the list backwards to find what was drawn last, and
 * pointOn probes through hit, so both agree on what covers what.
 */
#include "platform/ui/routing/screen_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace kickstand {

namespace {

// Every filter on the object must accept the point; an object without filters accepts any.
bool filtersAccept(Object object, Vec2 screenPoint) {
    return std::ranges::all_of(object.components(), [&](const Component* component) {
        const auto* filter = dynamic_cast<const RaycastFilter*>(component);
        return !filter || filter->acceptsTouch(screenPoint);
    });
}

} // namespace

bool isPutAway(Object object, Vec2 screenSize) {
    // Measured from the middle of the screen: at a width of 1920 the limit is 2880, so x must lie
    // below -1920 or above 3840.
    const Vec2 away = glm::abs(Vec2(object.position()) - screenSize / 2.0f);
    return away.x > 1.5f * screenSize.x || away.y > 1.5f * screenSize.y;
}

Rect overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float width = std::min(a.x + a.width, b.x + b.width) - left;
    const float height = std::min(a.y + a.height, b.y + b.height) - bottom;
    return width > 0 && height > 0 ? Rect{left, bottom, width, height} : Rect{};
}

ScreenLayout::ScreenLayout(std::span<Canvas* const> canvases, Vec2 screenSize) : screenSize_(screenSize) {
    for (const Canvas* canvas : canvases)
        collect(canvas->object(), {.clip = {0, 0, screenSize.x, screenSize.y}});
}

void ScreenLayout::collect(Object object, PlacedWidget above) {
    // Rows inside a list are exempt: they may be scrolled far away, and the clip already hides
    // them from touches.
    if (!object.activeSelf() || (!above.list && isPutAway(object, screenSize_)))
        return;

    const std::size_t first = widgets_.size();
    const Rect clip = above.clip;
    for (Component* component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component);
        if (!widget || !widget->isLive())
            continue;
        widgets_.push_back({widget});
        if (auto* control = dynamic_cast<Control*>(widget); control && control->blocksTouches)
            above.control = control;
        if (auto* list = dynamic_cast<ScrollView*>(widget)) {
            // Setting the offset to itself clamps it to the present content. This moves the
            // content, so it must come before the children are placed.
            list->setOffset(list->offset());
            above.list = list;
            // Only the children get the narrower clip; the list's own object keeps the one from
            // above.
            above.clip = overlap(clip, list->screenRect());
        }
    }
    // A second pass, because a control may come after other widgets on its object: an image listed
    // before its button still gets that button.
    for (PlacedWidget& placed : std::span(widgets_).subspan(first))
        placed = {placed.widget, above.control, above.list, clip};

    for (int i = 0; i < object.childCount(); ++i)
        collect(object.child(i), above);
}

const PlacedWidget* ScreenLayout::hit(Vec2 screenPoint) const {
    const auto top = std::find_if(widgets_.rbegin(), widgets_.rend(), [&](const PlacedWidget& placed) {
        return placed.widget->blocksTouches && placed.clip.contains(screenPoint) &&
               placed.widget->contains(screenPoint) && filtersAccept(placed.widget->object(), screenPoint);
    });
    return top == widgets_.rend() ? nullptr : &*top;
}

std::optional<Vec2> ScreenLayout::pointOn(const Control& control) const {
    constexpr Vec2 kTries[] = {{0, 0},         {0, 0.3f},       {0, -0.3f},      {0.3f, 0},       {-0.3f, 0},
                               {0.47f, 0.47f}, {-0.47f, 0.47f}, {0.47f, -0.47f}, {-0.47f, -0.47f}};
    for (const PlacedWidget& placed : widgets_) {
        if (placed.control != &control || !placed.widget->blocksTouches)
            continue;
        // Only the part inside the clip is probed, so a button half scrolled out of a list is
        // tried on its visible half.
        const Rect shown = overlap(placed.widget->screenRect(), placed.clip);
        // Shares are counted from the centre, where 0.5 is the edge: at a width of 100, 0.47 is 47
        // to the side, just inside. A control covered at all nine points counts as out of reach,
        // even if some other spot is free.
        for (Vec2 share : kTries) {
            const Vec2 point = shown.centre() + share * Vec2(shown.width, shown.height);
            if (const PlacedWidget* top = shown.width > 0 ? hit(point) : nullptr;
                top && top->control == &control)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace kickstand
