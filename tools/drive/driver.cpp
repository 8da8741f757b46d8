/*
 * Carries out script commands against a World, mostly by reporting simulated input and then
 * stepping frames so that the game reacts to it. Each line goes through execute, which finds the
 * command in a table, makes sure that a scene is loaded, runs the member function and turns a new
 * behaviour fault into a Failure. Named fingers stay in fingers_ until they are released, so a
 * line can build on earlier ones. Time passes through runFrames, which also does the pacing.
 */
#include "drive/driver.h"

#include "content/wiring/ride/autopilot.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics.h"
#include "platform/render/png.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "shared/scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand::drive {

// Rounds, so a span well under a frame gives 0: at sixty frames a second, 0.5 becomes 30 frames
// and 0.005 becomes none.
int framesIn(double seconds) {
    return roundToInt(float(seconds / kFrameTime));
}

void Driver::run(std::string_view script) {
    forEachLine(script, [this](const Line& line) { execute(line); });
}

void Driver::execute(const Line& line) {
    struct Command {
        std::string_view name;
        void (Driver::*run)(const Line&);
    };
    static constexpr Command kCommands[] = {
        {"pref", &Driver::pref},     {"scene", &Driver::scene},         {"wait", &Driver::wait},
        {"tap", &Driver::tap},       {"hold", &Driver::hold},           {"release", &Driver::release},
        {"slide", &Driver::slide},   {"drag", &Driver::drag},           {"key", &Driver::key},
        {"type", &Driver::type},     {"tilt", &Driver::tilt},           {"move", &Driver::move},
        {"monkey", &Driver::monkey}, {"autopilot", &Driver::autopilot}, {"print", &Driver::print},
        {"expect", &Driver::expect}, {"until", &Driver::until},         {"controls", &Driver::controls},
        {"shot", &Driver::shot},
    };
    const auto command = std::ranges::find(kCommands, line.command(), &Command::name);
    if (command == std::end(kCommands))
        throw Failure("there is no such command");

    // Counted before the garage may be loaded, so a fault during that load is charged to this line
    // as well.
    const int faultsBefore = world_.scene().behaviours().faultCount();
    // A script may open with any command, as the garage is loaded when no scene is. pref is exempt
    // so that settings can be stored before a scene reads them, and scene because it loads its
    // own.
    if (world_.sceneIndex() < 0 && command->name != "pref" && command->name != "scene") {
        world_.loadScene(SceneIndex::Garage);
        runFrames(1);
    }
    (this->*command->run)(line);
    if (world_.scene().behaviours().faultCount() != faultsBefore)
        throw Failure("the game faulted; the log above says where");
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // One wait can yield several frames; one runs now and the rest are owed, so the next
        // passes do not wait. If 3 come due, framesDue_ goes 2, 1, 0, and then the pacer is asked
        // again.
        if (pacer_)
            framesDue_ = (framesDue_ > 0 ? framesDue_ : pacer_->waitForFrames()) - 1;
        world_.frame();
    }
}

void Driver::pref(const Line& line) {
    const std::string &key = line.word(0), &type = line.word(1);
    if (type == "int")
        world_.prefs().setInt(key, int(line.number(2)));
    else if (type == "float")
        world_.prefs().setFloat(key, float(line.number(2)));
    else if (type == "text")
        world_.prefs().setText(key, line.word(2));
    else
        throw Failure("the type is int, float or text");
}

void Driver::scene(const Line& line) {
    // A name that begins with a digit is taken for an index, and must then be a number throughout.
    if (std::isdigit(static_cast<unsigned char>(line.word(0)[0])))
        world_.loadScene(int(line.number(0)));
    else
        world_.loadScene(line.word(0));
    runFrames(1);
}

void Driver::wait(const Line& line) {
    runFrames(framesIn(line.number(0)));
}

ControlInfo Driver::reach(const std::string& name) {
    std::string caption = name;
    // Captions are matched with spaces for line breaks, while object names are matched exactly as
    // given.
    std::ranges::replace(caption, '\n', ' ');
    const auto best = [&]() -> std::optional<ControlInfo> {
        std::vector<ControlInfo> matches = world_.ui().controls();
        std::erase_if(matches, [&](const ControlInfo& it) {
            return it.object.name() != name && it.caption != caption;
        });
        if (matches.empty())
            return std::nullopt;
        return std::ranges::min(matches, {}, [&](const ControlInfo& it) {
            // False sorts before true, so this prefers a control that is not covered, then one
            // that is enabled, then a match by object name over one by caption. A control that is
            // scrolled away does not count as covered here, since reveal may bring it into reach.
            return std::tuple(it.covered && !it.scrolledAway, it.disabled, it.object.name() != name);
        });
    };

    std::optional<ControlInfo> control = best();
    if (control && control->scrolledAway) {
        world_.ui().reveal(control->object);
        // Scrolling can move controls, so the list is read again to get the point where the
        // control is now.
        control = best();
    }
    if (!control || control->covered || control->disabled)
        throw Failure(fmt::format("\"{}\" is {}", name,
                                  !control           ? "not on the screen"
                                  : control->covered ? "covered"
                                                     : "disabled"));
    return *control;
}

void Driver::putFinger(const std::string& name, Vec2 position) {
    // A name that already has a finger keeps its id and only moves. The counter advances even
    // then, which just leaves a gap in the ids.
    Finger& finger = fingers_.try_emplace(name, Finger{nextFinger_++}).first->second;
    finger.position = position;
    world_.input().reportFinger(finger.id, position, true);
    runFrames(1);
}

void Driver::tap(const Line& line) {
    // hold does nothing for a name that is already held, so a tap then only lifts that finger.
    // Otherwise the press and the lift fall in separate frames.
    hold(line);
    release(line);
}

void Driver::hold(const Line& line) {
    if (!fingers_.contains(line.word(0)))
        putFinger(line.word(0), reach(line.word(0)).point);
}

void Driver::release(const Line& line) {
    const auto finger = fingers_.extract(line.word(0));
    if (!finger)
        throw Failure("no finger is holding it");
    // Lifts the finger where it was last reported, without looking for the control again, so it
    // works even if the control has moved or gone.
    world_.input().reportFinger(finger.mapped().id, finger.mapped().position, false);
    runFrames(1);
    if (world_.clock().levelTime() == 0)
        runFrames(1); // a scene has been loaded: let it start
}

void Driver::slide(const Line& line) {
    // The finger stays down on the slider afterwards, until a release of the same name.
    putFinger(line.word(0), reach(line.word(0)).object.get<Slider>().screenPointAt(float(line.number(1))));
}

void Driver::drag(const Line& line) {
    const Vec2 from(line.number(0), line.number(1)), to(line.number(2), line.number(3));
    // At least one frame, as the count is a divisor below.
    const int frames = std::max(1, framesIn(line.number(4)));
    const long finger = nextFinger_++;
    // Positions are shares of the screen. With 2 frames the finger is at 0, 0.5 and 1 of the way,
    // and a last pass, which the clamp holds at 1, lifts it there. No name is kept for this
    // finger, so release could not lift it.
    for (int frame = 0; frame <= frames + 1; ++frame) {
        const Vec2 share = from + (to - from) * clamp01(float(frame) / frames);
        world_.input().reportFinger(finger, share * world_.screenSize(), frame <= frames);
        runFrames(1);
    }
}

void Driver::key(const Line& line) {
    const std::optional<Key> key = keyNamed(line.word(0));
    const std::string action = line.count() > 1 ? line.word(1) : "";
    if (!key || (!action.empty() && action != "down" && action != "up"))
        throw Failure("give a key's name, and then down, up or nothing");
    // An empty action differs from both words, so the key goes down and then up, a frame for each.
    // "down" skips the second pass and "up" the first.
    for (const bool down : {true, false})
        if (action != (down ? "up" : "down")) {
            world_.input().reportKey(*key, down);
            runFrames(1);
        }
}

void Driver::type(const Line& line) {
    world_.input().reportText(line.word(0));
    runFrames(1);
}

void Driver::tilt(const Line& line) {
    // Runs no frame, so the world takes up the tilt when a later command steps it.
    world_.input().reportTilt(float(line.number(0)));
}

void Driver::move(const Line& line) {
    const Object object = world_.scene().find(line.word(0));
    if (line.word(1) == "to")
        object.setPosition(world_.scene().find(line.word(2)).position());
    else
        object.setPosition(Vec3(line.number(1), line.number(2), line.number(3)));
    // The object and three coordinates make four words, so a fifth is the turn about the y axis;
    // the other two angles are set to 0.
    if (line.count() > 4)
        object.setEulerAngles({0, line.number(4), 0});
    if (auto* body = object.tryGet<Rigidbody>())
        body->stop();
}

void Driver::autopilot(const Line& line) {
    Autopilot pilot(world_);
    for (int left = framesIn(line.number(0)); left > 0; --left) {
        pilot.steer();
        runFrames(1);
    }
}

void Driver::print(const Line& line) {
    fmt::print("{} = {}\n", line.word(0), onOneLine(value(line.word(0))));
    std::fflush(stdout); // another program may be waiting for the line
}

void Driver::expect(const Line& line) {
    if (const std::string actual = value(line.word(0)); !compare(actual, line.word(1), line.word(2)))
        throw Failure(fmt::format("it is \"{}\"", onOneLine(actual)));
}

void Driver::until(const Line& line) {
    const auto holds = [&] {
        try {
            return compare(value(line.word(0)), line.word(1), line.word(2));
        } catch (const Fault&) {
            return false; // what it names may be yet to appear
        }
    };
    // With no time left the condition is not tried here, so a limit of 0 goes straight to the
    // check below.
    for (int left = framesIn(line.number(3)); left > 0 && !holds(); --left)
        runFrames(1);
    // Checks once more without the catch, so running out of time reports the actual value, or the
    // fault that stopped it from being read.
    expect(line);
}

void Driver::controls(const Line&) {
    // Leaves out what reach would refuse, but keeps covered controls that are scrolled away, since
    // reach tries to bring those into view.
    for (const ControlInfo& control : world_.ui().controls())
        if (!control.disabled && (!control.covered || control.scrolledAway))
            fmt::print("{} \"{}\"\n", control.object.name(), control.caption);
}

void Driver::shot(const Line& line) {
    savePng(world_.graphics().captureScreen(), line.word(0));
}

} // namespace kickstand::drive
