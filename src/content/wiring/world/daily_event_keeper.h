#pragma once

#include "content/wiring/ride/autopilot.h"
#include "platform/core/behaviour.h"
#include "platform/core/template.h"

namespace kickstand {

/// Where a layout of the daily event begins, and a way from there to its goal.
struct DailyLayout {
    std::string_view name;
    Vec3 start;
    float heading = 90; ///< Degrees.
    std::vector<RoutePoint> route;
};

/// Starts the daily event for every new bike: afresh after a restart, and with the next layout after a win.
/// It sets the bike down at the start of the layout, and gives the autopilot its way.
class DailyEventKeeper : public Behaviour {
public:
    Template event; ///< The clock, on an object with a child for each layout.
    std::vector<DailyLayout> layouts;
    Ref<Route> route;
    Object current; ///< The event being ridden.

    void update() override;

private:
    int nextLayout();

    Object bike_;
    bool hasBegun_ = false;
    int layout_ = 0;
};

} // namespace kickstand
