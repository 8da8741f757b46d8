/*
 * Drives a police car between patrol points and after riders who break the law, and runs the
 * lights and siren of a light bar. start() queues findparts(), which picks the first target a
 * second later; from then on a repeating checkifgo() starts and ends chases, while update() steers
 * and acts on arrival. In a room this runs on each phone, but only the owner's steers the car.
 * PoliceLights shares no state with the car and steps its pattern from its own update().
 */
#include "modes/traffic/police.h"

#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/room_ride.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kFirstCheck = 2, kCheckInterval = 3; ///< Seconds.
constexpr float kSight = 300;                        ///< Metres.
// Wider than kSight, which ends chases: one begun at 400 m is dropped at the next check unless the
// gap has closed to 300 m.
constexpr float kFirstSight = 500;                   ///< At the start of a room's ride.
constexpr float kReach = 2;
constexpr float kSpeedLimit = 90;
constexpr float kWheelieLimit = 1; ///< Degrees.
constexpr float kWheelTurn = 5;    ///< Degrees a step.

constexpr int kLightSteps = 12;

// Either offence is enough, and the limits themselves are allowed: speed 90 at 1 degree passes,
// speed 40 at 2 degrees does not.
bool breaksTheLaw(float speed, float wheelie) {
    return speed > kSpeedLimit || wheelie > kWheelieLimit;
}

bool breaksTheLaw(const BikeControl& bike) {
    return breaksTheLaw(bike.speed, bike.Wheelie);
}

/// A room's bike, as its state travels.
bool breaksTheLaw(const NetworkView& bike) {
    return breaksTheLaw(bike.values[Speed], bike.values[Wheelie]);
}

} // namespace

Operations policecar::operations() const {
    static constexpr Operation table[] = {operation<&policecar::findparts>("findparts")};
    return table;
}

void policecar::start() {
    ismultiplayer = sceneIndex() == 5 || sceneIndex() == 11;
    for (std::size_t i = 0; i < policeplaces.size(); ++i)
        policeplaces[i] = find(joined("policeplace", i + 1));
    agent = object().get<NavAgent>();
    send("findparts");
    // The first check at 2 s falls after findparts(), which waits 1 s, so a first target is
    // already set.
    repeat(kFirstCheck, kCheckInterval, [this] { checkifgo(); });
}

Sequence policecar::findparts() {
    co_await wait(1);
    if (const Object offender = ismultiplayer ? roomOffender(kFirstSight) : Object())
        chase(offender);
    else
        patrol();
    isgoing = true;
}

bool policecar::drives() const {
    return !ismultiplayer || world().rooms().isRoomOwner();
}

void policecar::update() {
    if (!isgoing)
        return;
    // In a room the owner's phone drives, and the others' copies follow it.
    if (agent->enabled() != drives()) {
        // The agent did not move a copy that followed the owner, so it is brought to the car's
        // position before it takes over.
        agent->warp(object().position());
        agent->setEnabled(drives());
    }
    if (!drives()) {
        distance = kohde ? distanceTo(kohde) : distance;
        return;
    }
    if (!kohde)
        patrol();
    agent->setDestination(kohde.position());
    distance = distanceTo(kohde);
    if (distance >= kReach)
        return;
    // Going back to patrol straight after a catch keeps the next frame from knocking the same bike
    // down again; a later check may start a new chase.
    if (onkokohdetta)
        knockDown(kohde);
    patrol();
}

void policecar::knockDown(Object bike) {
    if (!ismultiplayer)
        return bike.get<BikeControl>().kaataa();
    if (const auto* view = bike.tryGet<NetworkView>())
        view->call("kaataa"); // it reaches the phone that rides it
}

Object policecar::roomOffender(float within) const {
    Object offender;
    for (const Object bike : findTagged("player"))
        if (const auto* view = bike.tryGet<NetworkView>();
            view && breaksTheLaw(*view) && distanceTo(bike) < within)
            offender = bike;
    return offender;
}

void policecar::fixedUpdate() {
    if (isgoing)
        turnWheels(rengas, kWheelTurn);
}

void policecar::checkifgo() {
    if (ismultiplayer && drives()) {
        if (!onkokohdetta) {
            if (const Object offender = roomOffender(kSight))
                chase(offender);
        } else {
            if (!kohde || distanceTo(kohde) > kSight)
                patrol();
            // The owner's copy looks angry only until the first check of a chase. The chased rider's phone
            // judges by the rules of a ride alone, and its copy stays angry while that rider is in sight.
            object().child(1).get<SpriteRenderer>().texture = normalimage;
        }
        return;
    }
    // Reached in a ride alone, and on a room's phones that do not drive. On those the result sets
    // only the picture and the distance, as update() returns before it steers.
    if (onkokohdetta) {
        if (!kohde || distanceTo(kohde) > kSight)
            patrol();
    } else if (const auto* bike = tryFind<BikeControl>("mopo")) {
        if (breaksTheLaw(*bike) && distanceTo(bike->object()) < kSight)
            chase(bike->object());
    }
}

void policecar::patrol() {
    onkokohdetta = false;
    kohde = random().pick(policeplaces);
    showMood();
}

void policecar::chase(Object bike) {
    onkokohdetta = true;
    kohde = bike;
    showMood();
}

void policecar::showMood() {
    object().child(1).get<SpriteRenderer>().texture = onkokohdetta ? angryimage : normalimage;
}

float policecar::distanceTo(Object other) const {
    return length(other.position() - object().position());
}

void PoliceLights::start() {
    if (!policeAudioSource)
        return;
    chooseSiren();
    policeAudioSource->play();
}

void PoliceLights::update() {
    if (activeLight)
        flash();
    else
        rest();
}

void PoliceLights::flash() {
    // moveTowards stops exactly at 0, so the comparison below holds. A frame advances one step at
    // most: the 12 steps take 0.6 s at 20 a second, but 1.2 s at 10 frames a second.
    timer = moveTowards(timer, 0, deltaTime() * time);
    if (timer == 0) {
        timer = 1;
        lightNum = lightNum % kLightSteps + 1;
    }
    if (policeAudioSource) {
        policeAudioSource->mute = false;
        if (!policeAudioSource->isPlaying())
            policeAudioSource->play();
    }
    light(lightNum == 1 || lightNum == 3, lightNum == 5 || lightNum == 7);
}

void PoliceLights::rest() {
    // The mute flag marks a rest that has already begun, so a new siren is drawn once per rest and
    // not every frame.
    if (policeAudioSource && !policeAudioSource->mute) {
        chooseSiren();
        policeAudioSource->mute = true;
    }
    light(false, false);
}

void PoliceLights::chooseSiren() {
    if (!policeAudioClips.empty())
        policeAudioSource->clip = random().pick(policeAudioClips);
}

void PoliceLights::light(bool red, bool blue) {
    for (const Ref<Light>& lamp : RedLights)
        lamp->setEnabled(red);
    for (const Ref<Light>& lamp : BlueLights)
        lamp->setEnabled(blue);
}

} // namespace kickstand
