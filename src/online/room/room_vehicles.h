// What moves in a room besides the bikes: the start lights and the tractor. The room's owner runs them, and
// every other phone follows.
#pragma once

#include "modes/traffic/wheels.h"
#include "platform/core/behaviour.h"

namespace kickstand {

class NavAgent;

/// The start lights, a network copy that the room's owner makes. Its children 0 to 2 are the three lamps.
/// On the owner's phone it changes the light every 501 physics steps, with a remote call to every bike.
class multivalot : public Behaviour {
public:
    int mytimer = 0;   ///< Steps since the last change.
    int valopalaa = 0; ///< "The light burns": the state, 0 to 2.

    void fixedUpdate() override;
};

/// The tractor of the town room: it leaves "raktoripaikka2" for any bike that comes near, and knocks it down.
/// Only the room's owner drives it; it needs a NavAgent beside it.
class raktori2 : public Behaviour {
public:
    CarWheels renkaat; ///< "Tyres": they turn a degree every step.
    Object alkupaikka; ///< "Starting place": where it parks.
    Object kohde;      ///< "Target": the bike it goes after.
    bool isgoing = false;
    bool kaatoi = false; ///< "Knocked over": it is resting after a knock-down.
    int timerii = 0;     ///< Steps of that rest.
    float distance = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void checkifgo();

private:
    bool drives() const;
    void goHome();

    Ref<NavAgent> agent;
};

} // namespace kickstand
