/*
 * Fills one shared controlHub from two sources, the keyboard and a touch panel. The keyboard is
 * polled every frame, and writes a value only while its keys change it or have just let it go, so
 * an idle keyboard doesn't wipe out what a finger has set. The touch panel works by pointer
 * events: a press or drag writes, and a release puts the values back. Both look up the hub in
 * start, which has to run before any input is handled. The wheelie and endo keys bypass the hub
 * and go straight to the bike.
 */
#include "riding/second_bike/rider_input.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/control_hub.h"

#include <algorithm>
#include <ranges>

namespace kickstand {

namespace {

constexpr float kWeightStep = 0.1f; ///< Each frame that a weight key is held.

/// Moves a weight by a step for each of its keys that is held, within -1..1, or back to 0 with neither.
/// Returns whether a key was held.
bool shiftBy(float& weight, bool up, bool down) {
    // Up and down are applied in turn, so both held from 0 cancel out. One key alone takes ten
    // frames from 0 to 1, and letting go drops to 0 at once.
    if (up)
        weight = glm::min(weight + kWeightStep, 1.0f);
    if (down)
        weight = glm::max(weight - kWeightStep, -1.0f);
    if (!up && !down)
        weight = 0;
    return up || down;
}

} // namespace

// Skips controls without a key. A key bound to two controls is listed twice, which claimKeys
// tolerates.
std::vector<Key> KeyboardLayout::keys() const {
    std::vector<Key> bound;
    for (const std::optional<Key>& key : {weightForward, weightBack, leanRight, leanLeft, esp, endo, wheelie,
                                          rearBrake, restart, fullRestart, reverse})
        if (key)
            bound.push_back(*key);
    return bound;
}

void keyboardControls::start() {
    ctrlHub = find("gameScenario");
    outsideControls = ctrlHub.get<controlHub>();
}

// The order matters. Claims are made before anything is read, so a button's key never acts on the
// bike in the frame it goes down. They are dropped last, so its release isn't taken for a keyboard
// release either.
void keyboardControls::update() {
    claimKeys();
    readAxes();
    shiftWeight();
    pressFlags();
    for (const Key key : layout.keys()) // a button's key stays its own until it is up again
        if (!world().input().isHeld(key))
            claimed_[int(key)] = false;
}

// Only fresh presses are looked at: a key already held when a button appears stays with the bike.
// Covered or disabled buttons claim nothing.
void keyboardControls::claimKeys() {
    const Input& input = world().input();
    std::vector<Key> pressedNow;
    for (const Key key : layout.keys())
        if (input.wasPressed(key))
            pressedNow.push_back(key);
    if (pressedNow.empty())
        return;
    for (const ControlInfo& control : world().ui().controls())
        if (const Button* button = control.object.tryGet<Button>();
            button && !control.covered && !control.disabled)
            for (const Key key : pressedNow)
                if (std::ranges::count(button->keys, key) > 0)
                    claimed_[int(key)] = true;
}

// An unbound or claimed key reads as not held, and likewise as neither pressed nor released in the
// two methods below, so callers need no checks of their own.
bool keyboardControls::held(std::optional<Key> key) const {
    return key && isFree(*key) && world().input().isHeld(*key);
}

bool keyboardControls::pressed(std::optional<Key> key) const {
    return key && isFree(*key) && world().input().wasPressed(*key);
}

bool keyboardControls::released(std::optional<Key> key) const {
    return key && isFree(*key) && world().input().wasReleased(*key);
}

void keyboardControls::readAxes() {
    if (!layout.readsAxes)
        return;
    const float vertical = world().input().axis(Axis::Vertical);
    const float horizontal = world().input().axis(Axis::Horizontal);
    const bool moved = vertical != 0 || horizontal != 0;
    // One more write after the axes come to rest passes on the zero. For readings of 1, 0.4, 0 and
    // 0 it writes 1, 0.4 and 0, then stays quiet. Both axes are written together, so steering by
    // key also sets the throttle.
    if (moved || axesMoved_) {
        outsideControls->Vertical = vertical;
        outsideControls->Horizontal = horizontal;
    }
    axesMoved_ = moved;
}

void keyboardControls::shiftWeight() {
    controlHub& hub = *outsideControls;
    const auto shift = [this](float& weight, std::optional<Key> up, std::optional<Key> down) {
        // On release with the other key up, shiftBy sees neither held and resets the weight to 0.
        // Without this test the weight would stay where the key left it.
        const bool letGo = released(up) || released(down);
        if ((up || down) && (held(up) || held(down) || letGo))
            shiftBy(weight, held(up), held(down));
    };
    shift(hub.VerticalMassShift, layout.weightForward, layout.weightBack);
    shift(hub.HorizontalMassShift, layout.leanRight, layout.leanLeft);
}

// ESP flips on each press, while the brake and restart flags follow their keys. Reverse lasts one
// frame: the press sets it and the next update clears it. `reversed_` records that the keyboard
// set it, so a reverse set by touch isn't cleared here.
void keyboardControls::pressFlags() {
    controlHub& hub = *outsideControls;
    if (pressed(layout.esp))
        hub.ESPMode = !hub.ESPMode;
    // The bike is looked up each frame, and an empty `mybike` or one without a BikeController just
    // skips these two keys.
    if (BikeController* bike = mybike ? mybike.tryGet<BikeController>() : nullptr) {
        // True on the press and false on the release. In between the flag isn't touched, so other
        // code can change it while the key is down.
        for (const auto& [key, flag] :
             {std::pair(layout.endo, &bike->endoo), std::pair(layout.wheelie, &bike->wheelie)})
            if (pressed(key) || released(key))
                *flag = pressed(key);
    }

    // Each of these is the key's own state; written only when it changes, a touch button can share it.
    for (const auto& [key, flag] :
         {std::pair(layout.rearBrake, &hub.rearBrakeOn), std::pair(layout.restart, &hub.restartBike),
          std::pair(layout.fullRestart, &hub.fullRestartBike)})
        if (pressed(key) || released(key))
            *flag = held(key);

    // Only in the frame of the press.
    if (pressed(layout.reverse))
        hub.reverse = reversed_ = true;
    else if (std::exchange(reversed_, false))
        hub.reverse = false;
}

void mobileControls::start() {
    ctrlHub = find("gameScenario");
    outsideControls = ctrlHub.get<controlHub>();
    // The backgrounds must be assigned, each with its knob as first child, before this runs.
    joystickImg = bgImgJoyRight.child(0);
    joystickImgLeft = bgImgJoyLeft.child(0);
}

// Screen y goes into z, as the sticks speak in ground directions. On a background 200 wide, a
// point 50 right of the middle gives 50 / 200 * 2 = 0.5. A corner at (1, 1) is cut back to about
// (0.71, 0.71), so a diagonal push never reaches full value on both axes.
Vec3 mobileControls::stickVector(Object background, Vec2 screenPoint) {
    const Image& image = background.get<Image>();
    // From the middle of the rectangle, in halves of its size.
    const Vec2 share = image.toLocal(screenPoint) / image.extent() * 2.0f;
    const Vec3 vector{share.x, 0, share.y};
    return length(vector) > 1 ? normalized(vector) : vector;
}

// The reverse of stickVector: 0.5 on a background 200 wide puts the knob 50 from the middle. As
// the vector is already cut to length 1, the knob stays within the background's rim.
void mobileControls::moveKnob(Object background, Object knob, Vec3 vector) {
    const Vec2 half = background.get<Image>().extent() / 2.0f;
    knob.setLocalPosition({vector.x * half.x, vector.z * half.y, 0});
}

void mobileControls::OnDrag(const Pointer& pointer) {
    controlHub& hub = *outsideControls;
    // Whole-number halves: a width of 1081 splits at 540. A pointer exactly on the split moves
    // neither stick.
    const int halfWidth = int(world().screenSize().x) / 2;
    const float middle = float(halfWidth);
    // The stick is picked by where the pointer is now, not where it went down. A finger that
    // crosses the middle starts to work the other stick, and the first keeps its last value until
    // a release.
    if (pointer.position.x > middle) {
        inputVector = stickVector(bgImgJoyRight, pointer.position);
        moveKnob(bgImgJoyRight, joystickImg, inputVector);
        hub.Vertical = inputVector.z;
        hub.Horizontal = inputVector.x;
    } else if (pointer.position.x < middle && pointer.position.y < kLeftStickReach) {
        inputVectorLeft = stickVector(bgImgJoyLeft, pointer.position);
        moveKnob(bgImgJoyLeft, joystickImgLeft, inputVectorLeft);
        hub.VerticalMassShift = inputVectorLeft.z;
        hub.HorizontalMassShift = inputVectorLeft.x;
    }
}

// A touch on a stick is handled as a drag at once, so the knob jumps to the finger without waiting
// for it to move. The button flags stay set until OnPointerUp, except ESP, which flips on each
// touch.
void mobileControls::OnPointerDown(const Pointer& pointer) {
    controlHub& hub = *outsideControls;
    const Object under = objectUnder(pointer.position);
    const std::string_view name = under ? std::string_view(under.name()) : "";
    if (name == "Stick")
        OnDrag(pointer);
    else if (name == "Button_X")
        hub.rearBrakeOn = true;
    else if (name == "Button_R")
        hub.restartBike = true;
    else if (name == "Button_Rf")
        hub.fullRestartBike = true;
    else if (name == "Button_E")
        hub.ESPMode = !hub.ESPMode;
    else if (name == "Button_rev")
        hub.reverse = true;
}

// The pointer isn't looked at: whichever finger lifts, both sticks centre and the held flags
// clear. ESPMode is left out because it is a toggle and has to outlast the touch.
void mobileControls::OnPointerUp(const Pointer&) {
    inputVector = inputVectorLeft = Vec3();
    moveKnob(bgImgJoyRight, joystickImg, inputVector);
    moveKnob(bgImgJoyLeft, joystickImgLeft, inputVectorLeft);
    controlHub& hub = *outsideControls;
    hub.rearBrakeOn = hub.restartBike = hub.fullRestartBike = hub.reverse = false;
    hub.Vertical = hub.Horizontal = hub.VerticalMassShift = hub.HorizontalMassShift = 0;
}

Object mobileControls::objectUnder(Vec2 screenPoint) const {
    static constexpr std::string_view kNamed[] = {"Stick",     "Button_X", "Button_R",
                                                  "Button_Rf", "Button_E", "Button_rev"};
    const std::vector<Object> drawn = object().subtree();
    // Goes backwards through the subtree so that of two overlapping controls the later one wins.
    // Names outside the list are passed over, so a label or picture lying on a button doesn't
    // block it.
    for (const Object& candidate : std::views::reverse(drawn))
        if (std::ranges::count(kNamed, candidate.name()) > 0 && candidate.activeInHierarchy())
            if (const Image* image = candidate.tryGet<Image>(); image && image->contains(screenPoint))
                return candidate;
    return {};
}

} // namespace kickstand
