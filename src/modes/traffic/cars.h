// The cars that are only there to be ridden round. Each finds the next bike by itself after a restart.
#pragma once

#include "modes/traffic/wheels.h"
#include "platform/core/behaviour.h"

namespace kickstand {

class Animator;
class NavAgent;

/// Drives for ever between three places, with the NavAgent beside it.
class autoa3 : public Behaviour {
public:
    std::array<Object, 3> kohteet; ///< "Targets".
    Object kohde;                  ///< The one that it is heading for.
    CarWheels rengas;

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    Ref<NavAgent> agent;
};

/// A car that the Animator beside it moves, but only near the rider. Its wheels are children 1 to 4, and turn
/// backwards about their x axes.
class animcar : public Behaviour {
public:
    float animationstartposition = 0; ///< A share of the clip's length.
    float distancee = 0;              ///< To the bike, at the last check.
    bool isgoing = false;

    void start() override;
    void fixedUpdate() override;
    Operations operations() const override;

    void checkifgo();

private:
    Sequence findparts();

    Ref<Animator> animator;
    Object mopo;
};

/// Drives along its own x axis, and comes back far ahead whenever a rider heading +x has passed it.
class car : public Behaviour {
public:
    bool ready = false;

    void start() override { send("findparts"); }
    void update() override;
    Operations operations() const override;

private:
    Sequence findparts();
};

/// The same for a rider heading -x: it drives against its own x axis. Child 0 is its model, with the wheels
/// as children 1 to 4.
class car2 : public Behaviour {
public:
    bool ready = false;

    void start() override;
    void fixedUpdate() override;
    Operations operations() const override;

    void Updateposition();

private:
    Sequence findparts();
};

/// "Car remover": takes away "poista1" to "poista29", unless the player asked for dense traffic.
class autonpoistaja : public Behaviour {
public:
    static constexpr int kRemovableCars = 29;

    void start() override;
};

/// "Random cars": shows one of three children, which start inactive.
class randomautot : public Behaviour {
public:
    int random = 0; ///< The child that shows.

    void start() override { checknow(); }
    void checknow();
};

} // namespace kickstand
