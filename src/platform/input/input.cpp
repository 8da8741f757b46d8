/*
 * Turns device reports into the state of one frame. Finger, key and text reports queue up, and
 * beginFrame applies them in order until one has to wait, then eases the key axes from the keys
 * now held. Wheel and mouse travel add up between frames and are handed over whole, while stick,
 * tilt and mouse position count at once.
 */
#include "platform/input/input.h"

#include "platform/core/clock.h"

#include <algorithm>
#include <utility>

namespace kickstand {

namespace {

// A key stands in for a hand: it leans in gently and lets go quickly. Full travel per second.
constexpr float kLeanInRate = 2.5f;
constexpr float kLetGoRate = 7;

constexpr float kMouseAxisPerPixel = 0.1f;

// A push the other way lets go first: at 0.5 with a target of -1 the product is negative, so the
// value heads for 0 at the quick rate.
float eased(float value, float target) {
    const bool leaningIn = target != 0 && value * target >= 0;
    return leaningIn ? moveTowards(value, target, kLeanInRate * kFrameTime)
                     : moveTowards(value, 0, kLetGoRate * kFrameTime);
}

} // namespace

float Input::axis(Axis axis) const {
    switch (axis) {
    case Axis::Horizontal: return clamp(keyAxes_.x + stick_.x, -1, 1);
    case Axis::Vertical: return clamp(keyAxes_.y + stick_.y, -1, 1);
    case Axis::MouseX: return mouseTravel_.x * kMouseAxisPerPixel;
    case Axis::MouseY: return mouseTravel_.y * kMouseAxisPerPixel;
    }
    return 0;
}

float Input::tilt() const {
    return clamp(sensorTilt_ + axis(Axis::Horizontal), -1, 1);
}

void Input::reportMouse(Vec2 position) {
    reportedTravel_ += position - mousePosition_;
    mousePosition_ = position;
}

// Emptying the queue first means a press still waiting never takes effect. The lifts are only
// queued here, so touches_ does not change under the loop.
void Input::releaseEverything() {
    reports_.clear();
    for (const Touch& touch : touches_)
        reportFinger(touch.id, touch.position, false);
    for (int key = 0; key < kKeyCount; ++key)
        if (held_[key])
            reportKey(Key(key), false);
}

void Input::beginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_)
        touch = {touch.id, touch.position, {}, TouchPhase::Stationary};
    pressed_.reset();
    released_.reset();
    typed_.clear();
    wheel_ = std::exchange(reportedWheel_, 0);
    mouseTravel_ = std::exchange(reportedTravel_, {});

    // The search applies each report as it tests it and stops at the first refusal. Later reports
    // wait too, which keeps their order: a key's down and up and then a text give the press now,
    // and the release and text next frame.
    const auto waiting = std::ranges::find_if_not(reports_, [&](const auto& any) {
        return std::visit([&](const auto& report) { return apply(report); }, any);
    });
    reports_.erase(reports_.begin(), waiting);
    easeKeyAxes();
}

bool Input::apply(const FingerReport& report) {
    const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
    if (touch == touches_.end()) {
        if (report.down)
            touches_.push_back({report.id, report.position});
        return true;
    }
    // A tap within one frame thus shows as Began, then as Ended in the next.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;

    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (!report.down)
        touch->phase = TouchPhase::Ended;
    else if (touch->delta != Vec2())
        touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::apply(const KeyReport& report) {
    const int key = int(report.key);
    if (pressed_[key] || released_[key])
        return false;
    // A repeated report of the state the key already has sets neither bit.
    if (held_[key] != report.down)
        (report.down ? pressed_ : released_).set(key);
    held_[key] = report.down;
    return true;
}

bool Input::apply(const std::string& text) {
    typed_ += text;
    return true;
}

void Input::easeKeyAxes() {
    const auto pushes = [&](Key arrow, Key letter) {
        return float(isHeld(arrow) || (isHeld(letter) && !wantsText));
    };
    const float sideways = pushes(Key::Right, Key::D) - pushes(Key::Left, Key::A) + steeringPads_;
    keyAxes_.x = eased(keyAxes_.x, clamp(sideways, -1, 1));
    const float forwards = pushes(Key::Up, Key::W) - pushes(Key::Down, Key::S) + pedalPads_;
    keyAxes_.y = eased(keyAxes_.y, clamp(forwards, -1, 1));
}

} // namespace kickstand
