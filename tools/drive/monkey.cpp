/*
 * Plays at random for a given time: up to three fingers land, slide and lift, keys flip and the
 * tilt changes, each by chance in each frame. The draws come from the Driver's random_, so they
 * follow from its seed. After each frame a few important objects are checked for positions no
 * player should reach, which ends the command with a Failure. When the time is up all input is let
 * go, so that later lines start with nothing held.
 */
#include "drive/driver.h"

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "platform/world.h"

#include <fmt/core.h>

#include <array>

namespace kickstand::drive {

namespace {

// Chances in each frame.
constexpr float kFingerChance = 0.04f;
constexpr float kSlideChance = 0.1f;
constexpr float kKeyChance = 0.03f;
constexpr float kTiltChance = 0.02f;

constexpr float kAimedShare = 0.8f; ///< Of the fingers; the rest land anywhere.
constexpr float kSlideReach = 40;   ///< Pixels.
constexpr float kLostBelow = -200;  ///< Metres: under every reset zone.

} // namespace

void Driver::monkey(const Line& line) {
    Input& input = world_.input();
    const Vec2 screen = world_.screenSize();
    const auto somewhere = [&] {
        const std::vector<ControlInfo> controls = world_.ui().controls();
        if (!controls.empty() && random_.chance(kAimedShare))
            return random_.pick(controls).point;
        return Vec2{random_.real(0, screen.x), random_.real(0, screen.y)};
    };

    // With "stay", whatever leads out of the scene leads straight back into it.
    const bool stay = line.count() > 1 && line.word(1) == "stay";
    const int home = world_.sceneIndex();

    std::array<std::optional<Finger>, 3> hand;
    for (int left = framesIn(line.number(0)); left > 0; --left) {
        for (std::optional<Finger>& finger : hand) {
            // One draw serves for both landing and lifting: at 0.04 a finger changes state about
            // once in 25 frames. Only a finger that did not change may slide in the same frame.
            if (random_.chance(kFingerChance)) {
                const bool down = !finger;
                if (down)
                    finger = {nextFinger_++, somewhere()};
                input.reportFinger(finger->id, finger->position, down);
                if (!down)
                    finger.reset();
            } else if (finger && random_.chance(kSlideChance)) {
                finger->position += Vec2{random_.real(-1, 1), random_.real(-1, 1)} * kSlideReach;
                input.reportFinger(finger->id, finger->position, true);
            }
        }
        if (random_.chance(kKeyChance)) {
            const Key key = Key(random_.integer(0, kKeyCount));
            // Flips the key's present state, so a pressed key stays down over the following frames
            // until it is drawn again or all input is released.
            input.reportKey(key, !input.isHeld(key));
        }
        if (random_.chance(kTiltChance))
            input.reportTilt(random_.real(-1, 1));
        runFrames(1);
        checkForLostObjects();
        if (stay && world_.sceneIndex() != home) {
            // hand is emptied along with the input; otherwise a later draw would slide or lift a
            // finger that was already let go.
            input.releaseEverything();
            hand.fill(std::nullopt);
            world_.loadScene(home);
            runFrames(1);
        }
    }

    // This also lifts fingers that earlier hold commands left down, so fingers_ is cleared to
    // match.
    input.releaseEverything();
    input.reportTilt(0);
    fingers_.clear();
    runFrames(2);
}

void Driver::checkForLostObjects() {
    for (const char* name : {"mopo", "player_vehicle", "Main Camera"})
        if (const Object object = world_.scene().tryFind(name)) {
            const Vec3 at = object.position();
            // A NaN or an infinity in one term makes the whole sum non-finite, so one test covers
            // all four numbers.
            if (!std::isfinite(at.x + at.y + at.z + object.rotation().w) || at.y < kLostBelow)
                throw Failure(fmt::format("\"{}\" is lost at ({}, {}, {}) in scene {}", name, at.x, at.y,
                                          at.z, world_.sceneIndex()));
        }
}

} // namespace kickstand::drive
