#include "modes/pause_menu.h"

#include "modes/challenge.h"
#include "modes/laps/score_lap.h"
#include "modes/laps/time_attack.h"
#include "modes/road/endless_run.h"
#include "modes/taxi.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/rooms/rooms.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/ride_rules.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr Vec3 kPutAway{9990, 0, 0};
constexpr float kRespawnDelay = 0.2f;
constexpr float kToTheLobby = 4; ///< Seconds after leaving a room.
constexpr Vec3 kFacingOnward{0, 90, 0};

void keepEndlessRecord(World& world) {
    if (distanceCounter* meter = distanceCounter::ofRun(world))
        meter->keepRecord();
}

} // namespace

Operations gamemenu::operations() const {
    static constexpr Operation table[] = {operation<&gamemenu::poisnyt>("poisnyt")};
    return table;
}

Operations restart::operations() const {
    static constexpr Operation table[] = {operation<&restart::lataauusmopo>("lataauusmopo")};
    return table;
}

// The wheelie track is ridden alone, and a fall there ends the run as it does anywhere offline: so it is
// not one of the rooms here. A restart brings a new bike rather than moving the fallen one back to the
// start, and the garage button leads to the garage, not to the lobby of a room that was never joined.
void restart::restartnew() {
    keepEndlessRecord(world());
    if (isOnlineRideScene(sceneIndex()))
        return respawnInRoom();
    switch (sceneIndex()) {
    case SceneIndex::Tracks:
    case SceneIndex::EndlessRoad:
    case SceneIndex::TrafficRoad:
    case SceneIndex::Course: // afresh, with the level that a win has just moved on to
        setTimeScale(1);
        loadScene(sceneIndex());
        break;
    default:
        if (auto* challenge = tryFind<ChallengeGoal>("challengegoal"))
            return challenge->startAfresh();
        rebuildInPlace();
    }
}

/// The other riders go on, so the bike only goes back to the start.
void restart::respawnInRoom() {
    const Object bike = find<BikeCamera>("Main Camera").target;
    if (!bike)
        return;
    if (auto* body = bike.tryGet<Rigidbody>())
        body->stop();
    bike.setPosition(find("spawnplace").position()).setLocalEulerAngles(kFacingOnward);
    if (sceneIndex() == 9 || sceneIndex() == 12)
        bike.setLocalEulerAngles({});
    find("gamemenu").setLocalPosition(kPutAway);
}

void restart::rebuildInPlace() {
    restoreListenerVolume(world());
    setTimeScale(1);
    const Object menu = find("gamemenu").setLocalPosition(kPutAway);
    if (!tryFind("mopo"))
        return; // the next bike is already on its way

    for (const char* name : {"mopo", "Player", "char_ragDoll(Clone)"})
        tryFind(name).destroy();
    send("lataauusmopo");

    menu.child(0).setActive(true);
    find<Text>("current wheelie").setText("");
    if (auto* lap = tryFind<driftmaali>("driftmaali"))
        lap->abandonLap();
    if (auto* lap = tryFind<timeattack>("maali"))
        lap->abandonLap();
    if (abandonFare(world().scene()))
        tryFind("kyytilainen").destroy();
}

Sequence restart::lataauusmopo() {
    co_await wait(kRespawnDelay);
    find<bikespawn>("bikespawn").restarttianow();
}

void restart::removeall() {
    prefs().eraseAll();
}

void gamemenu::togaragee() {
    keepEndlessRecord(world());
    find<bikespawn>("bikespawn").makeloading();
    if (isOnlineRideScene(sceneIndex())) {
        Rooms& rooms = world().rooms();
        rooms.destroyOwnObjects();
        rooms.leaveRoom(true);
        send("poisnyt");
        return;
    }
    setTimeScale(1);
    loadScene(SceneIndex::Garage);
}

void gamemenu::lobbystapois() {
    world().rooms().disconnect();
    loadScene(SceneIndex::Garage);
}

Sequence gamemenu::poisnyt() {
    co_await wait(kToTheLobby);
    loadScene(SceneIndex::Lobby);
}

void gamemenu::changecontrols() {
    find<bikespawn>("bikespawn").makeloading();
    prefs().setInt("buttons", buttons != 1);
    loadScene(SceneIndex::Town);
}

void gamemenu::changegears() {
    prefs().setInt("gears", gears != 1);
    if (gears == 1)
        gears = 0;
    loadScene(SceneIndex::Town);
}

} // namespace kickstand
