/*
 * Attaches usage events to buttons by their object names, so the screens need not know of the
 * tracker. `addAnalytics` makes one `eventtracker` and walks the canvas once, which means that a
 * button added after the call gets no event.
 */
#include "content/screens/online/online_screens.h"

#include "online/cloud/analytics.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace kickstand {
namespace {

struct TrackedButton {
    std::string_view name;
    void (eventtracker::*event)();
};

// Several names may share an event, as the two video buttons do. A name that this canvas lacks is
// simply passed over.
constexpr TrackedButton kTrackedButtons[] = {
    {"gotoplay", &eventtracker::playday},
    {"openbikeshop", &eventtracker::bikesiin},
    {"openpartsmenu", &eventtracker::avaapartsmenun},
    {"openpaintmenu", &eventtracker::avaapaintmenun},
    {"savepartsbutton", &eventtracker::ostaapartsin},
    {"savecolor", &eventtracker::ostaapaintin},
    {"openshopmenu", &eventtracker::rahaosto1},
    {"openrankings", &eventtracker::rankinglistaan},
    {"endoranking", &eventtracker::rankinglistaan2}, // the rankings open on the wheelie list
    {"driftranking", &eventtracker::rankinglistaan2},
    {"endlessranking", &eventtracker::rankinglistaan2},
    {"restorecoins", &eventtracker::rahaosto2},
    {"garagevideo", &eventtracker::rahaosto3ads},
    {"garageads2", &eventtracker::rahaosto3ads},
    {"doublecoins", &eventtracker::doublecoins},
    {"graphics", &eventtracker::shadows},
    {"applygearbox", &eventtracker::experttiin},
    {"restart", &eventtracker::restart},
    {"garage", &eventtracker::tracks},
};

} // namespace

void addAnalytics(Object canvas) {
    auto& tracker = canvas.world().scene().create("eventtracker").add<eventtracker>();
    // Does not stop at a match, so every button that bears a listed name is bound. An object with
    // such a name but no `Button` is skipped.
    for (Object object : canvas.subtree())
        for (const auto& [name, event] : kTrackedButtons)
            if (Button* button = object.name() == name ? object.tryGet<Button>() : nullptr)
                button->onClick.add(tracker, event);
}

} // namespace kickstand
