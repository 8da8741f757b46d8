// The real game in a real window, played with several fingers at once through the window system's touch
// events: a new player's first taps, then the throttle held with one finger while others wheelie and change
// the camera. Ends with 0 if every check held.

#include "content/game_content.h"
#include "platform/core/scene.h"
#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/renderer.h"
#include "platform/system/temporary_folder.h"
#include "platform/system/window.h"
#include "platform/ui/control.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "shared/scenes.h"

#include <SDL.h>
#include <fmt/core.h>

#include <functional>
#include <stdexcept>

namespace kickstand {
namespace {

/// A window that is not the canvas's shape, so that a finger lands where it was put only if the game scales
/// both ways and counts from the right corner.
constexpr Vec2 kWindowSize{960, 600};

class Game {
public:
    Game() { world_.loadScene(SceneIndex::Garage); }

    World& world() { return world_; }

    /// Frames until `done` holds, for at most that many game seconds.
    bool until(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < int(seconds * 60) && !done(); ++frame)
            step();
        return done();
    }

    void wait(float seconds) {
        until([] { return false; }, seconds);
    }

    /// Where a finger hits the control of that name or caption. Pixels from the lower left.
    Vec2 pointOn(const std::string& name) {
        for (const ControlInfo& control : world_.ui().controls())
            if ((control.object.name() == name || control.caption == name) && !control.covered &&
                !control.disabled)
                return control.point;
        throw std::runtime_error(fmt::format("\"{}\" cannot be reached", name));
    }

    /// Whether the control of that name is held. Its group may bear the name too.
    bool isHeld(const std::string& name) {
        for (const ControlInfo& control : world_.ui().controls())
            if (control.object.name() == name)
                return control.object.get<Control>().isHeld();
        throw std::runtime_error(fmt::format("there is no \"{}\"", name));
    }

    /// A finger event as the window system sends it: in shares of the window from its top left corner.
    void finger(Uint32 type, SDL_FingerID id, Vec2 pixels) {
        const Vec2 size = world_.screenSize();
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.timestamp = SDL_GetTicks();
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = pixels.x / size.x;
        event.tfinger.y = 1 - pixels.y / size.y;
        event.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
        if (SDL_PushEvent(&event) != 1)
            throw std::runtime_error(fmt::format("the event queue refused a finger: {}", SDL_GetError()));
    }

    void press(SDL_FingerID id, const std::string& name) {
        finger(SDL_FINGERDOWN, id, pointOn(name));
        step();
    }

    void lift(SDL_FingerID id, const std::string& name) {
        finger(SDL_FINGERUP, id, pointOn(name));
        step();
    }

    void tap(SDL_FingerID id, const std::string& name) {
        press(id, name);
        lift(id, name);
        step(); // a scene that was asked for loads, and starts
    }

    /// Down and up again before the game looks: both reach it, one frame apart.
    void quickTap(SDL_FingerID id, const std::string& name) {
        const Vec2 point = pointOn(name);
        finger(SDL_FINGERDOWN, id, point);
        finger(SDL_FINGERUP, id, point);
        step();
        step();
    }

    BikeControl& bike() { return world_.scene().find("mopo").get<BikeControl>(); }

    int faults() { return world_.scene().behaviours().faultCount(); }

    /// One frame, after the events that have come.
    void step() {
        world_.setScreenSize(window_.size());
        if (!devices_.poll(world_.input(), world_.screenSize()))
            throw std::runtime_error("the window was closed");
        const bool draws = ++frames_ % 6 == 0; // the software rasteriser is slow
        world_.frame(draws ? Drawing::Draw : Drawing::Skip);
        if (draws) {
            renderer_.present();
            window_.swap();
        }
    }

private:
    WorldSettings settings() {
        return {.profile = profile_.path(), .screenSize = window_.size(), .renderer = &renderer_};
    }

    TemporaryFolder profile_;
    Window window_{{.title = "Fingers", .size = kWindowSize}};
    Renderer renderer_;
    Devices devices_;
    World world_{gameContent(), settings()};
    long frames_ = 0;
};

int failures = 0;

void check(bool held, std::string_view what) {
    fmt::print("{} {}\n", held ? "ok  " : "FAIL", what);
    failures += held ? 0 : 1;
}

void play(Game& game) {
    game.wait(1);
    game.tap(0, "closeprivacy");
    game.tap(0, "Get a bike");
    game.wait(0.5f);
    game.tap(1, "Buy");
    game.tap(0, "Ride");
    game.tap(2, "freeride");
    check(game.until([&] { return game.world().sceneIndex() == SceneIndex::Town; }, 5),
          "the first taps take a new player to a ride");
    game.wait(2);

    if (game.world().scene().tryFind("dismiss hint")) {
        game.quickTap(3, "dismiss hint");
        check(!game.world().ui().isOnScreen(game.world().scene().find("dismiss hint")),
              "a tap whose finger is down and up between two frames still counts");
    }

    BikeControl& bike = game.bike();
    game.press(0, "Accel");
    check(game.until([&] { return bike.speed > 20; }, 5), "one finger on the throttle gets the bike going");

    game.press(1, "Leanback");
    check(game.until([&] { return bike.Wheelie > 50; }, 4),
          "a second finger on the wheelie button lifts the front while the first holds the throttle");
    check(game.isHeld("Accel") && game.isHeld("Leanback"), "both buttons are held");

    const int camera = game.world().prefs().getInt(keys::cameraMode);
    game.quickTap(2, "camera");
    check(game.world().prefs().getInt(keys::cameraMode) != camera, "a third finger changes the camera");
    check(game.isHeld("Accel") && game.isHeld("Leanback"),
          "the third finger let go of neither of the others");

    game.lift(1, "Leanback");
    game.step();
    check(game.isHeld("Accel") && !game.isHeld("Leanback"),
          "lifting the second finger lets go of its own button only");

    // Without a tilt sensor a touch screen steers with pads, beside the thumb that is not on the throttle.
    const float heading = bike.object().eulerAngles().y;
    game.press(4, "steer right");
    game.wait(0.4f);
    const float turned = wrap(bike.object().eulerAngles().y - heading + 180, 360) - 180;
    check(game.world().input().tilt() > 0.5f && turned > 5, "a finger on a steering pad turns the bike");
    check(game.isHeld("Accel"), "and the throttle stays held");
    game.lift(4, "steer right");
    game.wait(0.3f);
    check(game.world().input().tilt() == 0, "lifting it lets the steering go");

    // The window system gives a new finger an id that an earlier one had.
    game.press(1, "Brake");
    check(game.isHeld("Brake") && game.isHeld("Accel"),
          "a finger that reuses a lifted id takes its new button");
    game.lift(1, "Brake");
    game.step();
    check(!game.isHeld("Brake") && game.isHeld("Accel"), "and lifts only that");

    game.finger(SDL_FINGERMOTION, 0, game.pointOn("Accel") + Vec2(6, -4));
    game.wait(0.2f);
    check(game.isHeld("Accel"), "the throttle finger can shift on its button");

    const float speed = bike.speed;
    game.lift(0, "Accel");
    game.wait(2);
    check(!game.isHeld("Accel") && bike.speed < speed, "the bike slows once the last finger is lifted");
}

} // namespace
} // namespace kickstand

int main() {
    using namespace kickstand;
    try {
        Game game;
        play(game);
        check(game.faults() == 0, "nothing faulted");
    } catch (const std::exception& error) {
        fmt::print("FAIL {}\n", error.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
