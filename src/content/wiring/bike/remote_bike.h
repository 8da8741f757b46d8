#pragma once

#include "content/models/bike/bike_model.h"
#include "platform/core/behaviour.h"
#include "riding/first_bike/engine_sound.h"

namespace kickstand {

class AudioSource;
class NetworkView;

/// Shows another player's bike as its state arrives: the wheelie, endo and lean of its bodies, the turn of
/// its bars and the spin of its wheels. The pose itself is moved by its `NetworkView`.
class RemoteBike : public Behaviour {
public:
    /// `bodyTurns` is false for a bike whose whole body pitches, so that its pose already shows the tricks.
    RemoteBike(const BikeRig& rig, bool bodyTurns);

    void update() override;

private:
    BikeRig rig_;
    bool bodyTurns_;
    Ref<NetworkView> view_;
    Quat steerRest_, frontRest_, backRest_;
    float spin_ = 0; ///< Degrees.
};

/// How another player's bike is heard: the voice of its model, following the speed that its owner's copy
/// sends. It pulls while the bike gains or holds its speed and is on the overrun while it slows, and it fades
/// with distance as the world's other sounds do.
class RemoteEngine : public Behaviour {
public:
    RemoteEngine(AudioSource& idle, AudioSource& low, AudioSource& high, EnginePitch pitch, float topSpeed);

    void update() override;

private:
    Ref<NetworkView> view_;
    Ref<AudioSource> idle_, low_, high_;
    EnginePitch pitch_;
    float topSpeed_;
    float trend_ = 0; ///< The speed, followed slowly: what it is now is compared with this.
};

/// Makes the copy of another player's bike: the model with a seated rider, a solid body that the local bike
/// bumps into and a trigger around it, and what a room's bikes carry. It rides by none of the physics.
void buildRemoteBike(const BikeRig& rig, const BikeModel& model);

/// The tag that the rules find a room's bike by: "player", or "police" for the police models.
std::string_view roomBikeTag(int model);

} // namespace kickstand
