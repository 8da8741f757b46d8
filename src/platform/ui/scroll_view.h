#pragma once

#include "platform/ui/control.h"

namespace kickstand {

struct ScrollViewSettings {
    Vec2 size{400, 400};
    Direction direction = Direction::Vertical;

    /// A child that holds the items. At rest it stands at the middle of the top (or left) edge, and the items
    /// run down (or right) from it. The list is as long as the widgets on its active children reach.
    Object content;
    float endPadding = 8;
    Color barColor = colors::white.withAlpha(0.3f);
};

/// A window onto a longer list: it clips all that is below it, and scrolls by drag and wheel. Behaviours may
/// move the content, which is then kept within its ends.
class ScrollView : public Control {
public:
    explicit ScrollView(const ScrollViewSettings& settings) : Control(settings.size), settings_(settings) {}

    Object content() const { return settings_.content; }
    Direction direction() const { return settings_.direction; }

    /// Units from the start of the list, 0..`maxOffset`.
    float offset() const;
    float maxOffset() const;
    void setOffset(float offset);

    /// Scrolls until an object in the list is as near the middle as it can be.
    void reveal(Object item);

    void paint(OverlayPainter& painter) override;

private:
    friend class InputRouter;

    void pressed(const Pointer&) override { speed_ = 0; }
    void dragged(const Pointer& pointer) override;

    /// One frame of coasting after a drag; false once it has stopped.
    bool glide();

    /// How far down (or right) a local vector points.
    float along(Vec2 vector) const { return direction() == Direction::Vertical ? -vector.y : vector.x; }
    float viewLength() const { return size[int(direction())]; }

    ScrollViewSettings settings_;
    float speed_ = 0; ///< Units a frame.
};

} // namespace kickstand
