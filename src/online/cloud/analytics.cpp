/*
 * Sends the player's actions to the backend as named events, through backendOf(), which sets the
 * title before each send.
 */
#include "online/cloud/analytics.h"

#include "online/cloud/backend.h"
#include "platform/prefs/prefs.h"
#include "shared/keys.h"

namespace kickstand {

// The event's name doubles as the key of its one field.
void eventtracker::report(const std::string& event) {
    backendOf(world()).sendEvent(event, {{event, ""}});
}

void eventtracker::bikesiin() {
    backendOf(world()).sendEvent("bikesiin", {{"coinssei", prefs().getInt(keys::coins)},
                                              {"bike", prefs().getInt(keys::selectedModel)}});
}

void eventtracker::tracks() {
    backendOf(world()).sendEvent("tracks", {{"track", prefs().getInt(keys::ride)}});
}

// The total is read here, so the call must come before the reward is added.
void eventtracker::doublecoins() {
    backendOf(world()).sendEvent("doublecoins", {{"coins", prefs().getInt(keys::coins)}});
}

void eventtracker::playday() {
    backendOf(world()).sendEvent("playday", {{"dayis", prefs().getInt(keys::daysPlayed)}});
}

} // namespace kickstand
