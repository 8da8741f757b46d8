/*
 * Handles the change of day, the Escape key and the garage's prompts. What must outlast a visit is
 * kept in prefs: the last day seen, whether the promo panel was shown and whether the rating was
 * asked for. The prompts are windows that destroy their own object when they are done.
 */
#include "online/prompts.h"

#include "online/cloud/analytics.h"
#include "online/videos.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "platform/world.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/service_settings.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr std::string_view kLastDayKey = "lastday"; ///< The day of the month, as text.
constexpr std::string_view kPromoShownKey = "rideryet4";
constexpr std::string_view kDailyRecordKey = "dailyrecord";
constexpr std::string_view kRatedKey = "israted";
constexpr float kWheeliesBeforeRating = 50'000;

} // namespace

void dailybonus::start() {
    const std::string today = std::to_string(world().system().today().day);
    // The first start has no stored day, so it only records one. Later, any difference counts as a
    // new day, so going from "31" to "1" does too.
    if (prefs().has(kLastDayKey) && prefs().getText(kLastDayKey) != today)
        beginNewDay();
    prefs().setText(kLastDayKey, today);
}

void dailybonus::beginNewDay() {
    if (!prefs().has(kPromoShownKey)) {
        instantiate(ridermainos).setParent(find("Canvas"), Keep::LocalPose);
        prefs().setInt(kPromoShownKey, 1);
    }
    prefs().setFloat(kDailyRecordKey, 0);
    prefs().setFloat(keys::endlessRecord, 0);
    prefs().setInt(kRideVideosKey, 0);
    countOneMore(prefs(), keys::daysPlayed);
}

void dailybonus::update() {
    if (world().input().wasPressed(Key::Escape) && !hasWindowToClose())
        world().system().quit();
}

// A covered button counts too: its window may be waiting behind an overlay.
bool dailybonus::hasWindowToClose() const {
    // One button with Escape among its keys is enough to keep the game from quitting.
    return std::ranges::any_of(world().ui().controls(), [](const ControlInfo& control) {
        const Button* button = control.object.tryGet<Button>();
        return button && std::ranges::count(button->keys, Key::Escape) > 0;
    });
}

namespace {

/// Where no browser could open a page, its button names the address instead, to be read elsewhere.
void openOrShow(Object button, const std::string& address) {
    if (button.world().system().openUrl(address))
        return;
    // Drops the scheme from the label: after a five-letter scheme, "://" is found at 5 and the
    // text starts at 8.
    const std::size_t scheme = address.find("://");
    button.child(0).get<Text>().setText(scheme == std::string::npos ? address : address.substr(scheme + 3));
}

} // namespace

void ridermainos::openaddress() {
    openOrShow(find("openaddress"), ServiceSettings::of(world().assets()).makerSite);
}

void rate::start() {
    myaddress = ServiceSettings::of(world().assets()).storePage;
    if (prefs().getFloat(keys::totalWheelies) > kWheeliesBeforeRating && prefs().getInt(kRatedKey) == 0) {
        // Marked when the prompt appears, not when the link is used, so closing it unanswered also
        // ends the asking. The limit itself is not enough: at exactly 50,000 the prompt destroys
        // itself.
        prefs().setInt(kRatedKey, 1);
        object().setLocalPosition({});
    } else {
        killme();
    }
}

void rate::openmylink() {
    // The result is ignored, as the prompt closes whether or not a page opened.
    world().system().openUrl(myaddress);
    killme();
}

void privacypolicy::openprivacyy() {
    openOrShow(find("openprivacyy"), ServiceSettings::of(world().assets()).privacyPolicy);
}

void privacypolicy::closeprivacy() {
    find<bikespawn>("bikespawn").newplayergarage();
    object().destroy();
}

void rewardd::click() {
    find<eventtracker>("eventtracker").avaatriplan();
    killme();
}

} // namespace kickstand
