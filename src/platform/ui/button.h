#pragma once

#include "platform/input/key.h"
#include "platform/ui/control.h"

namespace kickstand {

struct ButtonSettings {
    Vec2 size; ///< A touch area of its own, besides its graphics.
    bool interactable = true;
    bool showsPress = true;
    std::vector<Key> keys;
};

class Button : public Control {
public:
    explicit Button(ButtonSettings settings = {});

    Event<> onPress;
    Event<> onRelease; ///< However the press ends.
    Event<> onClick;   ///< After `onRelease`, if the finger was lifted on the button.

    /// Each presses the button while a finger could. Of several buttons with one key, the topmost gets it.
    std::vector<Key> keys;

    bool showsPress() const override { return showsPress_; }

protected:
    virtual void clicked() { onClick(); }

private:
    void pressed(const Pointer&) override { onPress(); }
    void released(const Pointer&, bool onTarget) override;

    bool showsPress_;
};

struct ToggleSettings {
    Vec2 size;
    bool isOn = false;
    Object onMark;  ///< Active while the toggle is on.
    Object offMark; ///< Active while it is off.
};

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    explicit Toggle(const ToggleSettings& settings = {});

    Event<bool> onValueChanged;

    bool isOn() const { return settings_.isOn; }

    /// Raises `onValueChanged` if it is a change.
    void setOn(bool on);

private:
    void clicked() override;
    void onEnable() override { showState(); }
    void showState();

    ToggleSettings settings_;
};

} // namespace kickstand
