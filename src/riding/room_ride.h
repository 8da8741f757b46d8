// What a bike needs to know of the room it rides in.
#pragma once

#include "platform/core/behaviour.h"

#include <string>

namespace kickstand {

class World;

/// The figures of `NetworkView::values` on a bike. The owner's copy writes them every frame, so the rules
/// can read them from any copy.
enum BikeValue : int {
    Speed,   ///< The game's speed figure.
    Wheelie, ///< Degrees of the front wheel's lift.
    Endo,    ///< Degrees of the rear wheel's lift.
    Lean,    ///< Degrees, positive to the left.
    Steer,   ///< The handlebar's angle in degrees, positive to the left.
    Spin,    ///< The wheels' turns a second.
};

/// The police bikes.
constexpr bool isPoliceModel(int model) {
    return model == 26 || model == 27;
}

/// Whether the bike rides inside a room, which many of its rules ask before they act.
bool ridesInRoom(const Behaviour& bike);

/// The local player's status line, on "GameManager", which every other player of the room sees.
class StatusLine : public Behaviour {
public:
    std::string mymessage = "ee"; ///< The status message: write it, then call `laitaviesti`.

    /// "Put the message" on the line.
    virtual void laitaviesti() = 0;
};

/// Puts the message on the local player's status line. Outside a room scene it does nothing.
void announce(World& world, const std::string& message);

/// Adds to the local player's room score. Outside a room it does nothing.
void addRoomScore(World& world, int points);

/// The local player's room score goes back to 0.
void clearRoomScore(World& world);

} // namespace kickstand
