/*
 * Tells whether a bike rides in a room, and carries the local player's message and points to that
 * room.
 */
#include "riding/room_ride.h"

#include "platform/core/scene.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/world.h"
#include "shared/scenes.h"

namespace kickstand {

bool ridesInRoom(const Behaviour& bike) {
    return isOnlineRideScene(bike.world().sceneIndex()) && bike.object().tryGet<NetworkView>();
}

void announce(World& world, const std::string& message) {
    if (StatusLine* line = world.scene().tryFind("GameManager").tryGet<StatusLine>()) {
        // The text must be in the field before the call, since `laitaviesti` takes no argument.
        line->mymessage = message;
        line->laitaviesti();
    }
}

void addRoomScore(World& world, int points) {
    world.rooms().addScore(points);
}

void clearRoomScore(World& world) {
    world.rooms().setScore(0);
}

} // namespace kickstand
