/*
 * These are independent helpers for working on a scene: a free camera, a frame time display, a
 * test car and a level skipper. They share no state.
 */
#include "modes/debug_tools.h"

#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/immediate.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <fmt/core.h>

namespace kickstand {

void CameraFreeflight::start() {
    // Added to the constraints already set, so that physics does not turn the camera against the
    // mouse.
    if (auto* body = object().tryGet<Rigidbody>())
        body->setConstraints(body->constraints() | Freeze::Rotation);
}

void CameraFreeflight::update() {
    constexpr float kSteepest = 89.5f;
    const Input& input = world().input();
    // A key press counts as 1, so each press changes the speed by 1 m/s, and it stops at 0.
    speedNormal =
        std::max(0.0f, speedNormal + input.wasPressed(Key::Keypad8) - input.wasPressed(Key::Keypad5));

    if (input.isHeld(Key::MouseRight)) {
        // The pitch is kept in a field and held short of vertical, so the view cannot tip over.
        // The yaw is read back from the object and has no limit.
        rotY = clamp(rotY + input.axis(Axis::MouseY) * mouseSensitivityY, -kSteepest, kSteepest);
        const float yaw = object().localEulerAngles().y + input.axis(Axis::MouseX) * mouseSensitivityX;
        object().setLocalEulerAngles({-rotY, yaw, 0});
    }

    const float speed = input.isHeld(Key::LeftShift) ? speedFast : speedNormal;
    object().translate(Vec3(input.axis(Axis::Horizontal), 0, input.axis(Axis::Vertical)) * speed *
                       deltaTime());
}

void FPSDisplay::update() {
    // Moves a tenth of the way to the latest frame time each frame, which steadies the figures.
    // The qualified call is needed because the field hides the method of the same name.
    deltaTime = lerp(deltaTime, Behaviour::deltaTime(), 0.1f);
}

void FPSDisplay::onGui() {
    const Vec2 screen = world().screenSize();
    const int height = int(screen.y);
    // On a screen 1080 high this gives y 360, a box of 21 and a font size of 54.
    const int y = height / 3, boxHeight = 2 * height / 100, fontSize = 2 * height / 40;
    world().ui().immediate().label({0, float(y), screen.x, float(boxHeight)},
                                   fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime),
                                   {float(fontSize), colors::red, Align::Left, VerticalAlign::Top});
}

void carScript::update() {
    // Once set, go stays true, so one press keeps the torque applied.
    go = go || world().input().wasPressed(Key::Space);
    if (go)
        wheelRR->motorTorque = wheelRL->motorTorque = float(enginePower);
}

void debuggias::start() {
    haasterata = prefs().getInt(keys::courseLevel);
}

void debuggias::debuggiii() {
    constexpr int kLastLevel = 99;
    // At level 99 the number stays and the same level is loaded again.
    if (haasterata < kLastLevel)
        ++haasterata;
    prefs().setInt(keys::courseLevel, haasterata);
    loadScene(SceneIndex::Course);
}

} // namespace kickstand
