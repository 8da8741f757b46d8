/*
 * Polls for a bike that it has not met yet, and does nothing more until one appears. The first
 * bike rides the event already in `current`, while later ones get a fresh instance with the layout
 * chosen for it. The spawn points, the bike, the route and the title are then all set from that
 * one layout.
 */
#include "content/wiring/world/daily_event_keeper.h"

#include "modes/countdowns.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "riding/spawn/bike_spawn.h"

namespace kickstand {

void DailyEventKeeper::update() {
    const Object bike = tryFind("mopo");
    if (!bike || bike == bike_)
        return;
    const bool isRestart = std::exchange(hasBegun_, true);
    bike_ = bike;
    if (isRestart) {
        // The goal is read from `current`, so this has to come before that object is destroyed.
        layout_ = nextLayout();
        if (current)
            current.destroy();
        current = instantiate(event);
        current.get<dailyevent>().chosen = layout_;
    } else {
        layout_ = current.get<dailyevent>().random;
    }

    const DailyLayout& layout = layouts[std::size_t(layout_)];
    for (Object point : find<bikespawn>("bikespawn").spawnpoints)
        point.setPosition(layout.start);
    find("spawnplace").setPosition(layout.start);
    bike.setPosition(layout.start).setEulerAngles({0, layout.heading, 0});
    if (auto* body = bike.tryGet<Rigidbody>())
        body->stop();
    route->replace(layout.route);
    if (auto* title = tryFind<Text>("hint title"))
        title->setText(std::string(layout.name));
}

/// The same layout again, unless its goal was met.
int DailyEventKeeper::nextLayout() {
    const auto* clock = current ? current.tryGet<dailyevent>() : nullptr;
    const bool won = clock && clock->goalMet;
    // With three layouts, a win on layout 2 gives (2 + 1) % 3 = 0.
    return won ? (layout_ + 1) % int(layouts.size()) : layout_;
}

} // namespace kickstand
