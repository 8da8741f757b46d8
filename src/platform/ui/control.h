#pragma once

#include "platform/core/callback.h"
#include "platform/ui/widget.h"

namespace kickstand {

/// A finger on a control. Pixels.
struct Pointer {
    long id = 0;
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 start; ///< Where it came down.
};

/// A widget that fingers work. It is hit through its own rectangle, if it has a size, and through every
/// touch-blocking graphic on or below its object. A finger keeps the control it pressed wherever it goes,
/// and lets go when the control is hidden, disabled or destroyed.
class Control : public Widget {
public:
    /// A disabled control is drawn faint, and swallows touches without acting.
    bool interactable = true;

    bool isHeld() const { return holders_ > 0; }

    /// Whether it is drawn lit and a little smaller while held.
    virtual bool showsPress() const { return false; }

    /// Whether a drag that starts on it scrolls the list that it is in.
    virtual bool yieldsToScrolling() const { return true; }

protected:
    explicit Control(Vec2 size, bool blocksTouches = true) : Widget(size, false, blocksTouches) {}

    /// The first finger or key has taken hold.
    virtual void pressed(const Pointer&) {}
    virtual void dragged(const Pointer&) {}

    /// The last one has let go: `onTarget` if it was lifted while still on the control.
    virtual void released(const Pointer&, bool /*onTarget*/) {}

private:
    friend class InputRouter;

    void take(const Pointer& pointer);
    void letGo(const Pointer& pointer, bool onTarget);
    void onDeath() override;

    int holders_ = 0;
};

/// Passes a finger's movements on as they are: for touch sticks and drag areas.
class PointerTarget : public Control {
public:
    explicit PointerTarget(Vec2 size = {}) : Control(size) {}

    Event<Pointer> onDown, onDrag, onUp;

    bool yieldsToScrolling() const override { return false; }

private:
    void pressed(const Pointer& pointer) override { onDown(pointer); }
    void dragged(const Pointer& pointer) override { onDrag(pointer); }
    void released(const Pointer& pointer, bool) override { onUp(pointer); }
};

} // namespace kickstand
