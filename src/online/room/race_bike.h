// What every copy of a bike in a room carries: the race's remote calls, and the figures that travel with
// its pose.
#pragma once

#include "platform/core/behaviour.h"
#include "riding/room_ride.h"

namespace kickstand {

class BikeControl;
class BikeController;
class NetworkView;

/// On every copy of a bike in a room scene. Each remote call reaches all copies, and only the one that this
/// phone owns acts on most of them.
class RaceBike : public Behaviour {
public:
    explicit RaceBike(int model) : mopo(model) {}

    int mopo;                       ///< The model, known from the template on every copy.
    Object multivalot_;             ///< The start lights.
    float competitiontimer = 0;     ///< Seconds of the lap in progress.
    bool laskeecompetition = false; ///< "Is counting": the lap timer runs.

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter(Object other) override;
    Operations operations() const override;

    /// Moves the owner's copy to its place on the grid and counts down from 3.
    void startracee(int mynumber);
    Sequence startracee2();

    // The three lamps of the start lights.
    void valot1() { showLamp(0); }
    void valot2() { showLamp(1); }
    void valot3() { showLamp(2); }

    /// "Police knock-down", on the police bike's copies: its rider is paid, and the rider who touched it,
    /// whom the server names as the sender, is reset.
    void poliisikaato();

    /// "Knock over", from the room's police car or tractor: the owner's copy stops and starts over.
    void kaataa();

    bool isMine() const;

private:
    void showLamp(int lamp);
    void resetOwnBike();
    void crossLapLine();
    void writeValues();

    Ref<NetworkView> view_;
    Ref<BikeControl> first_;
    Ref<BikeController> second_;
    bool heldOnGrid_ = false; ///< From the place on the grid to the end of the countdown.
};

} // namespace kickstand
