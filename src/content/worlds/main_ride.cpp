/*
 * Reads the saved ride number once and hands the scene to a single builder.
 */
#include "content/worlds/main_ride.h"

#include "content/worlds/challenges/challenge_scene.h"
#include "content/worlds/daily_event/daily_event.h"
#include "content/worlds/free_ride/free_ride.h"
#include "content/worlds/highway/highway.h"
#include "content/worlds/tracks/track_scenes.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {

void buildMainRide(Scene& scene) {
    const Prefs& prefs = scene.world().prefs();
    const int ride = prefs.getInt(keys::ride);
    if (ride == RideSelector::FreeRide)
        return buildFreeRide(scene);
    // Both ends of the range are challenges, and one builder serves them all.
    if (ride >= RideSelector::FirstChallenge && ride <= RideSelector::LastChallenge)
        return buildChallengeScene(scene);
    if (ride == RideSelector::Highway)
        return buildHighway(scene);
    // The town is the daily event only while its flag is 1; otherwise it falls through to the town
    // lap, as does any number that no branch claims.
    if (ride == RideSelector::Town && prefs.getInt(keys::dailyEvent) == 1)
        return buildDailyEvent(scene);
    buildTownLapScene(scene);
}

} // namespace kickstand
