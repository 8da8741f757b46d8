/*
 * Starts a ride from the hub. The pressed number picks a row of the launch table, and the row's
 * ride and flags go into the preferences before its scene is loaded. A number without a row
 * changes nothing, so showopti can call launchRide after any press.
 */
#include "garage/menu_hub.h"

#include "garage/garage_controller.h"
#include "platform/prefs/prefs.h"
#include "shared/scenes.h"

#include <algorithm>

namespace kickstand {
namespace {

// An empty key marks an unused slot of a launch, and launchRide writes nothing for it.
struct Flag {
    std::string_view key;
    int value = 0;
};

struct Launch {
    int number;
    int scene;
    int ride;
    std::array<Flag, 2> flags{};

    /// A launch without a text of its own also sets the time scale and selects the model on display.
    std::string_view loadingText = kLoadingTrack;
};

// Writes 0 over the 1 that the Town launch stores under the same key. Without it that 1 would
// still be stored for the next ride.
constexpr Flag kTrafficOn{keys::trafficOff, 0};
constexpr Vec3 kPivotAtLaunch{0.13f, -4.8f, 40.31f};

constexpr Launch kLaunches[] = {
    {HubCase::FreeRideFromSide, SceneIndex::Town, RideSelector::FreeRide, {}, ""},
    {HubCase::FreeRide, SceneIndex::Town, RideSelector::FreeRide, {}, ""},
    {HubCase::DailyEvent, SceneIndex::Town, RideSelector::Town, {{{keys::dailyEvent, 1}}}, ""},
    {HubCase::Town, SceneIndex::Town, RideSelector::Town, {{{keys::trafficOff, 1}}}},
    {HubCase::Highway, SceneIndex::Town, RideSelector::Highway, {}, "Loading Highway...\n"},
    {HubCase::DriftTrack, SceneIndex::DriftTrack, RideSelector::DriftTrack, {kTrafficOn}},
    {HubCase::Circuit, SceneIndex::Tracks, RideSelector::Circuit},
    {HubCase::JumpPark, SceneIndex::Tracks, RideSelector::JumpPark},
    {HubCase::WheelieTrack, SceneIndex::WheelieTrack, RideSelector::WheelieTrack, {kTrafficOn}},
    {HubCase::EndlessRoad, SceneIndex::EndlessRoad, RideSelector::EndlessRoad, {kTrafficOn}},
    {HubCase::TrafficRoad,
     SceneIndex::TrafficRoad,
     RideSelector::TrafficRoad,
     {{kTrafficOn, {keys::denseTraffic, 0}}}},
    {HubCase::DenseTrafficRoad,
     SceneIndex::TrafficRoad,
     RideSelector::TrafficRoad,
     {{kTrafficOn, {keys::denseTraffic, 1}}}},
};

} // namespace

void showoptions2::launchRide() {
    const Launch* launch = std::ranges::find(kLaunches, shownumber, &Launch::number);
    if (launch == std::end(kLaunches))
        return;

    if (shownumber == HubCase::FreeRideFromSide)
        find("camerapivot").setPosition(kPivotAtLaunch);
    if (shownumber == HubCase::Highway)
        garage().vahennaosienkuntoa();
    playButtonSound();

    prefs().setInt(keys::ride, launch->ride);
    for (const Flag& flag : launch->flags)
        if (!flag.key.empty())
            prefs().setInt(flag.key, flag.value);
    // An empty text is also passed on to showLoading, which then keeps the text its popup already
    // has.
    if (launch->loadingText.empty()) {
        setTimeScale(1);
        prefs().setInt(keys::selectedModel, garage().mopo);
    }
    showLoading(launch->loadingText);
    // Comes after the preferences are written, so that the new scene finds the values of this
    // launch.
    startRide(launch->scene);

    if (shownumber == HubCase::FreeRide || shownumber == HubCase::DailyEvent)
        hideCameraProp();
}

} // namespace kickstand
