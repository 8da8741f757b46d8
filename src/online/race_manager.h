// The game's side of a ride inside a room: the local bike, the status line and the end of the race.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class World;

/// The scene's game manager, on "GameManager". It spawns the local player's bike into the room, keeps the
/// player's status line ("myname: message", which every other player sees as this player's nickname), and
/// takes everyone back to the lobby when a rider leaves.
class RaceManager : public Behaviour {
public:
    int moponumero = 0;           ///< The local bike's model, read from "mopo" at the spawn.
    std::string mymessage = "ee"; ///< The status message: write it, then call `laitaviesti`.

    void start() override;
    Operations operations() const override;

    /// "Put the message": the nickname becomes the player's name and `mymessage`.
    void laitaviesti();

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

/// Puts the message on the local player's status line. Outside a room scene it does nothing.
void announce(World& world, const std::string& message);

/// Adds to the local player's room score. Outside a room it does nothing.
void addRoomScore(World& world, int points);

/// The local player's room score goes back to 0.
void clearRoomScore(World& world);

} // namespace kickstand
