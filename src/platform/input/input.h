#pragma once

#include "platform/core/math.h"
#include "platform/input/key.h"

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kickstand {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    long id = 0;
    Vec2 position; ///< Pixels from the lower left corner.
    Vec2 delta;    ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The left mouse button's finger.
inline constexpr long kMouseFinger = -1;

enum class Axis {
    Horizontal, ///< Arrows, A and D, or the controller's stick: -1 left to 1 right.
    Vertical,   ///< Arrows, S and W, or the controller's stick: -1 down to 1 up.
    MouseX,     ///< The mouse's travel in this frame, in tens of pixels.
    MouseY,
};

/// What the player is doing in this frame. Devices report at any time; their reports take effect when the
/// next frame begins, and a press is always seen for one frame before its release.
class Input {
public:
    /// Oldest first. A finger that was lifted is listed once more, as Ended.
    std::span<const Touch> touches() const { return touches_; }

    bool isHeld(Key key) const { return held_[int(key)]; }
    bool wasPressed(Key key) const { return pressed_[int(key)]; }
    bool wasReleased(Key key) const { return released_[int(key)]; }
    bool anyKeyChanged() const { return pressed_.any() || released_.any(); }

    float axis(Axis axis) const;

    /// -1 is full left and 1 full right: the accelerometer, the stick, the steering keys or the steering
    /// pads.
    float tilt() const;

    /// UTF-8.
    const std::string& typedText() const { return typed_; }

    /// Notches that the mouse wheel was turned away from the player, and where the mouse is.
    float wheel() const { return wheel_; }
    Vec2 mousePosition() const { return mousePosition_; }

    /// The on-screen steering pads: -1, 0 or 1, eased like the keys.
    void setSteeringPads(float direction) { steeringPads_ = direction; }

    /// On-screen pedals for the vertical axis, likewise.
    void setPedalPads(float direction) { pedalPads_ = direction; }

    /// The accelerometer's share of `tilt`.
    float sensorTilt() const { return sensorTilt_; }

    /// Whether the player is using a touch screen rather than mouse and keys, and whether it senses tilt.
    bool usesTouchScreen = false;
    bool hasTiltSensor = false;

    /// Set while a text field has the focus: the device offers its keyboard, and letters do not steer.
    bool wantsText = false;

    void reportFinger(long id, Vec2 position, bool down) {
        reports_.push_back(FingerReport{id, position, down});
    }
    void reportKey(Key key, bool down) { reports_.push_back(KeyReport{key, down}); }
    void reportText(std::string text) { reports_.push_back(std::move(text)); }
    void reportMouse(Vec2 position);
    void reportWheel(float notches) { reportedWheel_ += notches; }
    void reportTilt(float tilt) { sensorTilt_ = tilt; }
    void reportStick(Vec2 deflection) { stick_ = deflection; }

    /// Lifts every finger and key, as when the window loses the focus.
    void releaseEverything();

    void beginFrame();

private:
    struct FingerReport {
        long id;
        Vec2 position;
        bool down;
    };
    struct KeyReport {
        Key key;
        bool down;
    };

    /// Each is false if the report has to wait for the next frame.
    bool apply(const FingerReport& report);
    bool apply(const KeyReport& report);
    bool apply(const std::string& text);
    void easeKeyAxes();

    std::vector<std::variant<FingerReport, KeyReport, std::string>> reports_;
    std::vector<Touch> touches_;
    std::bitset<kKeyCount> held_, pressed_, released_;
    std::string typed_;
    Vec2 mousePosition_, mouseTravel_, reportedTravel_;
    float wheel_ = 0, reportedWheel_ = 0;
    Vec2 stick_;
    Vec2 keyAxes_;
    float steeringPads_ = 0;
    float pedalPads_ = 0;
    float sensorTilt_ = 0;
};

} // namespace kickstand
