// The keys and the touch sticks that fill a `controlHub`.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/input/key.h"

#include <bitset>
#include <optional>

namespace kickstand {

class controlHub;
struct Pointer;

/// Which key does what. A control with no key is left to the screen's own controls: the keyboard then
/// neither sets nor clears what that control writes.
struct KeyboardLayout {
    std::optional<Key> weightForward = Key::F, weightBack = Key::V;
    std::optional<Key> leanRight = Key::E, leanLeft = Key::Q;
    std::optional<Key> esp = Key::Z;
    std::optional<Key> endo = Key::Space, wheelie = Key::H;
    std::optional<Key> rearBrake = Key::X;
    std::optional<Key> restart = Key::R, fullRestart = Key::RightShift;
    std::optional<Key> reverse = Key::C;
    bool readsAxes = true; ///< The named axes "Vertical" and "Horizontal": the arrows, W, S, A and D.

    /// Every key that it binds.
    std::vector<Key> keys() const;
};

/// Writes the keyboard into the `controlHub` on "gameScenario", and the wheelie and endo keys into the
/// bike. A key that a button on the screen answers to when it goes down is left to that button until it comes
/// up. It shares the record with the touch sticks and the screen: a value is written while its keys change
/// it, and once more when they let it go.
class keyboardControls : public Behaviour {
public:
    explicit keyboardControls(KeyboardLayout layout = {}) : layout(layout) {}

    KeyboardLayout layout;
    Object mybike; ///< Gets the wheelie and endo keys; may be empty.

    void start() override;
    void update() override;

private:
    void readAxes();
    void shiftWeight();
    void pressFlags();
    void claimKeys();
    bool held(std::optional<Key> key) const;
    bool pressed(std::optional<Key> key) const;
    bool released(std::optional<Key> key) const;
    bool isFree(Key key) const { return !claimed_[int(key)]; }

    Object ctrlHub;
    Ref<controlHub> outsideControls;
    std::bitset<kKeyCount> claimed_; ///< Held keys that belong to a button on the screen.
    bool axesMoved_ = false;         ///< In the last frame.
    bool reversed_ = false;          ///< `reverse` was set in the last frame.
};

/// Two touch sticks and five buttons on a full-screen touch panel: the right stick is the throttle and the
/// steering, the left one the rider's weight. A finger on the right half works the right stick; one on the
/// left half, low down, the left stick.
class mobileControls : public Behaviour {
public:
    Object bgImgJoyRight, bgImgJoyLeft;  ///< The sticks' backgrounds.
    Object joystickImg, joystickImgLeft; ///< Their knobs: the first child of each.
    Vec3 inputVector, inputVectorLeft;   ///< x and z, each -1..1.

    static constexpr float kLeftStickReach = 170; ///< Pixels above the bottom of the screen.

    void start() override;

    void OnDrag(const Pointer& pointer);
    void OnPointerDown(const Pointer& pointer);
    void OnPointerUp(const Pointer& pointer);

private:
    /// Where the pointer stands on a stick, from -1 to 1 each way, and at most 1 from the middle.
    static Vec3 stickVector(Object background, Vec2 screenPoint);
    static void moveKnob(Object background, Object knob, Vec3 vector);

    /// The named object under a screen point, topmost first; empty if none.
    Object objectUnder(Vec2 screenPoint) const;

    Object ctrlHub;
    Ref<controlHub> outsideControls;
};

} // namespace kickstand
