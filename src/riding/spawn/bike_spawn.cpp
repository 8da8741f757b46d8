/*
 * Puts the player's bike into a scene, and makes the loose rider and the explosions. Each way to
 * spawn goes through spawnBike, which reads the stored model, names the new bike "mopo" and calls
 * the camera's newtarget; other methods find the bike by that name. tuunaaomamopo uses the model
 * number that spawnBike sets, so it has to run after it.
 */
#include "riding/spawn/bike_spawn.h"

#include "platform/prefs/prefs.h"
#include "riding/camera/bike_camera.h"
#include "shared/scenes.h"
#include "shared/stored.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr Vec3 kSpawnAngles{0, 90, 0};
constexpr int kFirstSlowDialModel = 9;
constexpr Vec3 kOutOfTheWorld{9990, 99990, 99990};

} // namespace

void bikespawn::start() {
    if (!nearestspawnpoint || isOnlineRideScene(sceneIndex()))
        return; // a room's bikes are spawned into the room

    maa = prefs().getInt(keys::ride);
    const Object bike = spawnBike(nearestspawnpoint);
    tuunaaomamopo();
    // On the tracks the bike drops the quarter turn that spawnBike gave it.
    if (sceneIndex() == SceneIndex::Tracks)
        bike.setLocalEulerAngles({});
}

Operations bikespawn::operations() const {
    static constexpr Operation table[] = {operation<&bikespawn::changeparts3>("changeparts3"),
                                          operation<&bikespawn::newplayer22>("newplayer22"),
                                          operation<&bikespawn::newplayer33>("newplayer33")};
    return table;
}

void bikespawn::restarttianow() {
    maa = prefs().getInt(keys::ride);
    spawnBike(nearestspawnpoint);
}

void bikespawn::createplayermoped() {
    spawnBike(find("spawnplace"));
    tuunaaomamopo();
    if (moponumero >= kFirstSlowDialModel)
        find<Image>("mittarinumerot").sprite = mittarihidas;
}

Object bikespawn::spawnBike(Object place) {
    moponumero = storedModel(prefs());
    // Model 3 is made from "mopo3" and then renamed, so that lookups need not know the model.
    const Object bike = instantiate(joined("mopo", moponumero), find("Canvas").pose());
    bike.setLocalPosition(place.position()).setLocalEulerAngles(kSpawnAngles).setName("mopo");
    find<BikeCamera>("Main Camera").newtarget();
    return bike;
}

void bikespawn::tuunaaomamopo() {
    // The array index is cast to a PartSlot, so the order of the stages is that of the enum.
    for (std::size_t slot = 0; slot < osakaytossa.size(); ++slot)
        osakaytossa[slot] = storedPartStage(prefs(), PartSlot(slot), moponumero);
}

void bikespawn::checknearestpoint() {
    const Vec3 bike = find("mopo").position();
    const auto away = [&](Object point) { return distance(bike, point.position()); };
    const Object nearest = std::ranges::min(spawnpoints, {}, away);
    // Distances of 8, 8 and 20 give a count of 2 and keep the old point. Exact comparison works,
    // as equal positions give equal results.
    if (std::ranges::count(spawnpoints, away(nearest), away) == 1)
        nearestspawnpoint = nearest;
}

Object bikespawn::copyAtCanvas(const Template& recipe) {
    return instantiate(recipe, find("Canvas").pose());
}

void bikespawn::createrigid() {
    const Object rider = find("Player");
    const Object copy = copyAtCanvas(playerrigid).setLocalPose({rider.position(), rider.localRotation()});
    // The copy has taken the rider's pose by now. The rider is detached, so that the bike no
    // longer carries it, and gives up its name before the copy takes it; find("Player") then meets
    // the loose one.
    rider.setParent({}).setPosition(kOutOfTheWorld).setName("Player69");
    copy.setName("Player");
}

void bikespawn::createexplosion() {
    copyAtCanvas(explosion).setLocalPose({find("mopo").position()});
}

void bikespawn::createenemyexplosion() {
    // As a child of the enemy, the explosion moves along with it.
    copyAtCanvas(explosion).setLocalPose({find("enemyplacee").position()}).setParent(find("enemy"));
}

} // namespace kickstand
