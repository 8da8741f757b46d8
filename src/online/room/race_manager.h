// The game's side of a ride inside a room: the local bike, the status line and the end of the race.
#pragma once

#include "platform/core/behaviour.h"
#include "riding/room_ride.h"

namespace kickstand {

/// The scene's game manager, on "GameManager". It spawns the local player's bike into the room, keeps the
/// player's status line ("myname: message", which every other player sees as this player's nickname), and
/// takes everyone back to the lobby when a rider leaves.
class RaceManager : public StatusLine {
public:
    int moponumero = 0; ///< The local bike's model, read from "mopo" at the spawn.

    void start() override;
    Operations operations() const override;

    /// "Put the message": the nickname becomes the player's name and `mymessage`.
    void laitaviesti() override;

    /// Spawns the local bike into the room; outside a room it does nothing.
    void StartGame();

    /// The start button: every bike in the scene gets its place on the grid. Only the room's owner starts
    /// a race.
    void adminkisanappia();

private:
    void onOwnerSwitched();
    void onPlayerLeft();
    void onPropertiesUpdated();
    void onLeftRoom();
    void onDisconnected();

    /// Counts 5 s down, then leaves the room.
    Sequence endRace();

    bool ending_ = false;
};

/// The chat box: "textiisend" is its input.
class sendmessage : public Behaviour {
public:
    std::string viestiaa = "ggg"; ///< "Message": the last one sent.

    void sendnow();
};

} // namespace kickstand
