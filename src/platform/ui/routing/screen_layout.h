#pragma once

#include "platform/ui/control.h"

#include <optional>

namespace kickstand {

class Canvas;
class ScrollView;

/// A widget that is showing, with what it inherits from the objects above it.
struct PlacedWidget {
    Widget* widget = nullptr;
    Control* control = nullptr; ///< The nearest on or above its object.
    ScrollView* list = nullptr; ///< Likewise.
    Rect clip;
};

/// The screen as it stands: every showing widget in drawing order. It is good until a behaviour runs.
class ScreenLayout {
public:
    ScreenLayout(std::span<Canvas* const> canvases, Vec2 screenSize);

    std::span<const PlacedWidget> widgets() const { return widgets_; }

    /// The topmost widget that takes a finger there.
    const PlacedWidget* hit(Vec2 screenPoint) const;

    /// A point at which a finger reaches the control, near its middle if it can be.
    std::optional<Vec2> pointOn(const Control& control) const;

private:
    void collect(Object object, PlacedWidget above);

    Vec2 screenSize_;
    std::vector<PlacedWidget> widgets_;
};

/// Whether an object stands so far off the screen that it and all below it are ignored.
bool isPutAway(Object object, Vec2 screenSize);

/// The part that two rectangles share; it has no width when they are apart.
Rect overlap(Rect a, Rect b);

} // namespace kickstand
