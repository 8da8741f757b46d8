// Taxi rides. The bike notices that it has stopped at the stand or at the goal, and pays the fare.
#pragma once

#include "platform/core/behaviour.h"
#include "riding/ride_rules.h"

#include <array>

namespace kickstand {

/// The stand, on the trigger "taxiplace".
class taxiplace : public TaxiStand {
public:
    Template kyytilainen; ///< The passenger.
    Object arrow;         ///< Is turned to point its z axis at the goal.
    Object taxigoal;
    std::array<Object, 8> taksimaalit; ///< "Taxi goals": where a fare may lead.

    // In a room it is the shared target, which moves among "taxigoalplace1" to "taxigoalplace6".
    bool ismultiplayer = false;
    int uusluku = 0;   ///< "New number": the place it is at.
    int vanhaluku = 0; ///< "Old number": the place before.

    void start() override;
    void lateUpdate() override;
    Operations operations() const override;

    /// "Take on board": seats a passenger and chooses where to. The shared target moves on instead.
    void otakyytiin();

    /// Puts the shared target on its place again, a second later.
    Sequence nytt();

private:
    void moveTarget();
};

/// The end of a fare, on the trigger "taxigoal". Child 0 is its marker.
class taxigoal : public Behaviour {
public:
    /// "Bring to the goal": the goal is put out of reach.
    void viemaaliin();

    Operations operations() const override;
};

/// The passenger of a bike made of 2D bodies, who falls off at the first touch.
class kyytilainen : public Behaviour {
public:
    bool kerran = false; ///< "Once": it has been touched.
    int mytime = 0;      ///< Steps since then.

    void fixedUpdate() override;
    void onCollisionEnter2D(Object other) override;
};

} // namespace kickstand
