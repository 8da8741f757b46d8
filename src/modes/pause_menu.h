// The behaviours behind the buttons of "gamemenu", the ride's pause and end menu.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class restart : public Behaviour {
public:
    bool isoldnow = false; ///< Halves what the gas refill video grants.

    Operations operations() const override;

    /// Starts the ride again: by loading the scene afresh, or with a new bike at the nearest spawn point.
    void restartnew();

    /// "Load a new moped": spawns the next bike a moment after the old one has gone.
    Sequence lataauusmopo();

    /// Erases the saved game.
    void removeall();

private:
    void respawnInRoom();
    void rebuildInPlace();
};

class gamemenu : public Behaviour {
public:
    int buttons = 0;
    int gears = 0;

    Operations operations() const override;

    /// Leaves the ride for the garage; from a room, for the lobby.
    void togaragee();

    /// Leaves the rooms for the garage.
    void lobbystapois();

    /// "Gone now": the lobby, once the room has been left.
    Sequence poisnyt();

    // Each flips a key of its own and loads the town.
    void changecontrols();
    void changegears();
};

} // namespace kickstand
