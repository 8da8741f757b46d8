/*
 * Turns a frame's raw input into calls on controls. A finger or key takes a control, may drag it,
 * and ends with letGo, whose flag tells whether the release counts. Layouts are built anew for
 * each lookup, because the calls in between can run handlers that change the screen. For the same
 * reason the references held from frame to frame are tested before use.
 */
#include "platform/ui/routing/input_router.h"

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/routing/screen_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui.h"

#include <algorithm>
#include <ranges>

namespace kickstand {

namespace {

constexpr float kDragThreshold = 12; // units
constexpr float kWheelStep = 80;

/// Whether a control that was pressed can still be held.
bool isUsable(const Control& control) {
    if (!control.isLive() || !control.interactable)
        return false;
    return !isPutAway(control.object(), control.world().screenSize());
}

} // namespace

void InputRouter::route() {
    // Lifted fingers go only now, so fingers() still shows them, with their last position, between
    // two calls of route.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
    for (const Touch& touch : input_.touches())
        routeTouch(touch);
    routeKeys();
    routeTyping();
    routeWheel();
    // Runs after the touches, so a list released in this frame starts to glide at once, and one
    // touched in this frame has already lost its speed.
    std::erase_if(gliding_, [](const Ref<ScrollView>& list) { return !list || !list->glide(); });
}

void InputRouter::routeTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        land(fingers_.emplace_back(Finger{{touch.id, touch.position, {}, touch.position}}));
        return;
    }
    const auto finger =
        std::ranges::find(fingers_, touch.id, [](const Finger& each) { return each.pointer.id; });
    // A touch whose start was not seen here is ignored.
    if (finger == fingers_.end())
        return;
    finger->pointer.position = touch.position;
    finger->pointer.delta = touch.delta;
    // The last movement is applied before the lift, so the release is judged where the finger
    // ended.
    move(*finger);
    if (touch.phase == TouchPhase::Ended)
        lift(*finger);
}

void InputRouter::land(Finger& finger) {
    const ScreenLayout layout = ui_.layout();
    if (const PlacedWidget* target = layout.hit(finger.pointer.position)) {
        // Set even if the control is disabled or there is none, since the widget still blocks what
        // lies behind it.
        finger.onInterface = true;
        finger.list = target->list;
        if (target->control && target->control->interactable)
            finger.control = target->control;
        if (target->list)
            target->list->speed_ = 0;
    }
    // Landing anywhere but on a usable field passes null and so ends an edit. This can run
    // onEndEdit, so `target` must not be used from here on, and the control is tested again.
    focus(dynamic_cast<InputField*>(finger.control.tryGet()));
    if (finger.control)
        finger.control->take(finger.pointer);
}

void InputRouter::move(Finger& finger) {
    // The reference is cleared before letGo runs, so the finger no longer holds the control while
    // its handlers run.
    if (finger.control && !isUsable(*finger.control))
        std::exchange(finger.control, {})->letGo(finger.pointer, false);
    scrollIfDragged(finger);

    // A list also hears of a finger that rests, so that it does not coast after one.
    const bool scrolling = finger.control.tryGet() == finger.list.tryGet();
    if (finger.control && (scrolling || finger.pointer.delta != Vec2()))
        finger.control->dragged(finger.pointer);
}

// Hands the finger from a control that yields, or from none, to the list around it. Travel is
// measured from the landing point in the list's own units: 11 along the list changes nothing, 12
// moves the finger over. A list with nothing hidden never takes it.
void InputRouter::scrollIfDragged(Finger& finger) {
    ScrollView* list = finger.list.tryGet();
    Control* control = finger.control.tryGet();
    if (!list || control == list || !isUsable(*list) || (control && !control->yieldsToScrolling()))
        return;
    const Vec2 travel = list->toLocal(finger.pointer.position) - list->toLocal(finger.pointer.start);
    if (std::abs(list->along(travel)) < kDragThreshold || list->maxOffset() == 0)
        return;
    finger.control = list;
    finger.control->take(finger.pointer);
    if (control)
        control->letGo(finger.pointer, false);
}

void InputRouter::lift(Finger& finger) {
    finger.lifted = true;
    Control* control = finger.control.tryGet();
    if (!control)
        return;
    if (control == finger.list.tryGet())
        gliding_.push_back(finger.list);
    // move may have run handlers, so the widget under the finger is looked up again.
    const ScreenLayout layout = ui_.layout();
    const PlacedWidget* under = layout.hit(finger.pointer.position);
    control->letGo(finger.pointer, under && under->control == control);
}

// Releases come first, then new presses, then the search for buttons. A key without a button stays
// in heldKeys_ while it is down, so that it can still find one.
void InputRouter::routeKeys() {
    for (HeldKey& held : heldKeys_)
        if (held.button && (!input_.isHeld(held.key) || !isUsable(*held.button))) {
            Control& button = *std::exchange(held.button, {});
            // A key let go over a usable button counts as a release on it; a button that became
            // unusable is let go without that.
            button.letGo({}, isUsable(button));
        }
    std::erase_if(heldKeys_, [&](const HeldKey& held) { return !input_.isHeld(held.key); });

    // While a field has focus its keystrokes are not recorded, so typing presses no buttons.
    if (input_.anyKeyChanged() && !focused_)
        for (int key = 0; key < kKeyCount; ++key)
            if (input_.wasPressed(Key(key)))
                heldKeys_.push_back({Key(key)});

    // A key that is kept down takes a hold-to-act button as soon as one comes within reach.
    constexpr long kRetryFrames = 6;
    // Each search builds a whole layout, so waiting keys search only on every sixth frame: a
    // button that appears in frame 13 is found in frame 18.
    const bool retry = ui_.world_.clock().frameCount() % kRetryFrames == 0;
    for (HeldKey& held : heldKeys_)
        if (const bool justPressed = input_.wasPressed(held.key); !held.button && (justPressed || retry)) {
            held.button = buttonFor(held.key, justPressed);
            if (held.button)
                static_cast<Control&>(*held.button).take({});
        }
}

Button* InputRouter::buttonFor(Key key, bool justPressed) const {
    const ScreenLayout layout = ui_.layout();
    // Backwards, so the topmost button wins.
    for (const PlacedWidget& placed : std::views::reverse(layout.widgets())) {
        // Widgets below a button also carry it as their control; this picks the button's own
        // entry.
        auto* button = placed.widget == placed.control ? dynamic_cast<Button*>(placed.control) : nullptr;
        if (button && button->interactable && std::ranges::count(button->keys, key) > 0 &&
            (justPressed || button->onClick.empty()) && layout.pointOn(*button))
            return button;
    }
    return nullptr;
}

// Focus is tested at each step because onValueChanged may have changed it. Enter comes last, so
// text typed in the same frame is part of what onEndEdit receives.
void InputRouter::routeTyping() {
    if (focused_ && !input_.typedText().empty())
        focused_->type(input_.typedText());
    if (focused_ && input_.wasPressed(Key::Backspace))
        focused_->eraseLast();
    if (focused_ && (input_.wasPressed(Key::Enter) || input_.wasPressed(Key::Escape) || !isUsable(*focused_)))
        focus(nullptr);
    input_.wantsText = bool(focused_);
}

// The new focus is in place before onEndEdit runs. Tapping the field that already has focus ends
// nothing.
void InputRouter::focus(InputField* field) {
    InputField* left = std::exchange(focused_, field).tryGet();
    if (field)
        field->focused_ = true;
    if (left && left != field) {
        left->focused_ = false;
        left->onEndEdit(left->text());
    }
}

void InputRouter::routeWheel() {
    if (input_.wheel() == 0)
        return;
    const ScreenLayout layout = ui_.layout();
    // One step of the wheel at offset 200 leads to 120; setOffset keeps the result in range.
    if (const PlacedWidget* under = layout.hit(input_.mousePosition()); under && under->list)
        under->list->setOffset(under->list->offset() - input_.wheel() * kWheelStep);
}

} // namespace kickstand
