#pragma once

#include "platform/input/input.h"
#include "platform/ui/control.h"

namespace kickstand {

class Button;
class InputField;
class ScrollView;
class Ui;

/// Hands each frame's fingers, keys, typing and wheel to the controls.
class InputRouter {
public:
    struct Finger {
        Pointer pointer;
        Ref<Control> control;
        Ref<ScrollView> list; ///< Takes the finger over if it drags along the list.
        bool onInterface = false;
        bool lifted = false;
    };

    InputRouter(Ui& ui, Input& input) : ui_(ui), input_(input) {}

    void route();

    std::span<const Finger> fingers() const { return fingers_; }

private:
    struct HeldKey {
        Key key;
        Ref<Button> button;
    };

    void routeTouch(const Touch& touch);
    void land(Finger& finger);
    void move(Finger& finger);
    void lift(Finger& finger);
    void scrollIfDragged(Finger& finger);

    void routeKeys();
    Button* buttonFor(Key key, bool justPressed) const;

    void routeTyping();
    void focus(InputField* field);

    void routeWheel();

    Ui& ui_;
    Input& input_;
    std::vector<Finger> fingers_;
    std::vector<HeldKey> heldKeys_;
    std::vector<Ref<ScrollView>> gliding_;
    Ref<InputField> focused_;
};

} // namespace kickstand
