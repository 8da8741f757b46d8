#pragma once

#include "drive/script.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/system/frame_pacer.h"

#include <map>
#include <optional>

namespace kickstand {
struct ControlInfo;
}

namespace kickstand::drive {

/// Plays a world as a player would: with fingers that go through the real hit test, keys and tilt.
/// docs/DRIVE.md lists the commands.
class Driver {
public:
    explicit Driver(World& world, std::uint64_t seed = 1) : world_(world), random_(seed) {}

    /// Runs the lines in turn. Throws a Failure that names the line if one fails or the game faults.
    void run(std::string_view script);
    void execute(const Line& line);

    /// From now on frames take their sixtieth of a second, as they must when others share the server.
    void keepRealTime() { pacer_.emplace(); }

    /// What `print` would show for a name such as "pref:coins" or "text:Speed".
    std::string value(std::string_view name);

private:
    // The commands (driver.cpp and monkey.cpp).
    void pref(const Line& line);
    void scene(const Line& line);
    void wait(const Line& line);
    void tap(const Line& line);
    void hold(const Line& line);
    void release(const Line& line);
    void slide(const Line& line);
    void drag(const Line& line);
    void key(const Line& line);
    void type(const Line& line);
    void tilt(const Line& line);
    void move(const Line& line);
    void autopilot(const Line& line);
    void monkey(const Line& line);
    void print(const Line& line);
    void expect(const Line& line);
    void until(const Line& line);
    void controls(const Line& line);
    void shot(const Line& line);

    /// A finger that stays down between commands.
    struct Finger {
        long id;
        Vec2 position;
    };

    /// The control of that name or caption that a finger can reach, scrolled into view if need be.
    ControlInfo reach(const std::string& name);
    void putFinger(const std::string& name, Vec2 position);
    void runFrames(int count);
    void checkForLostObjects();

    World& world_;
    Random random_;
    std::map<std::string, Finger> fingers_;
    long nextFinger_ = 0;
    std::optional<FramePacer> pacer_;
    int framesDue_ = 0;
};

int framesIn(double seconds);

} // namespace kickstand::drive
