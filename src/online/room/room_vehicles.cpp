#include "online/room/room_vehicles.h"

#include "platform/navigation/nav_agent.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"

namespace kickstand {

namespace {

constexpr int kStepsPerLight = 501;
constexpr const char* kLights[] = {"valot1", "valot2", "valot3"};

constexpr float kFirstCheck = 2, kCheckInterval = 2; ///< Seconds.
constexpr float kNotices = 100;                      ///< Metres.
constexpr float kReach = 10;
constexpr int kRestSteps = 400;
constexpr float kWheelTurn = 1; ///< Degrees a step.

} // namespace

void multivalot::fixedUpdate() {
    Rooms& rooms = world().rooms();
    if (!rooms.isRoomOwner() || ++mytimer < kStepsPerLight)
        return;
    mytimer = 0;
    valopalaa = valopalaa == 0 ? 1 : valopalaa == 1 ? 2 : 0;
    const char* call = kLights[(valopalaa + 2) % 3]; // valot1 for state 1, valot2 for 2, valot3 for 0
    for (const char* tag : {"player", "police"})
        for (const Object bike : findTagged(tag))
            if (const auto* view = bike.tryGet<NetworkView>())
                view->call(call);
}

void raktori2::start() {
    alkupaikka = find("raktoripaikka2");
    agent = object().get<NavAgent>();
    repeat(kFirstCheck, kCheckInterval, [this] { checkifgo(); });
}

bool raktori2::drives() const {
    return world().rooms().isRoomOwner();
}

void raktori2::checkifgo() {
    if (kaatoi || !drives())
        return;
    for (const Object bike : findTagged("player"))
        if (length(bike.position() - object().position()) < kNotices) {
            kohde = bike;
            isgoing = true;
        }
}

void raktori2::update() {
    // The owner's phone drives, and the others' copies follow its state.
    if (agent->enabled() != drives()) {
        agent->warp(object().position());
        agent->setEnabled(drives());
    }
    if (!drives())
        return;
    if (!isgoing)
        return goHome();
    if (!kohde)
        return; // a rider who left: it stays where it was going until a check finds another
    agent->setDestination(kohde.position());
    distance = length(kohde.position() - object().position());
    if (distance > kNotices) {
        isgoing = false;
        goHome();
    } else if (distance < kReach) {
        kaatoi = true;
        if (const auto* view = kohde.tryGet<NetworkView>())
            view->call("kaataa"); // it reaches the phone that rides it
        isgoing = false;
        goHome();
        timerii = 0;
    }
}

void raktori2::goHome() {
    agent->setDestination(alkupaikka.position());
}

void raktori2::fixedUpdate() {
    if (kaatoi && ++timerii > kRestSteps)
        kaatoi = false;
    turnWheels(renkaat, kWheelTurn);
}

} // namespace kickstand
