// What is heard and seen of a BikeController: its sound, its dust and rubber, and its rev counter.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace kickstand {

class BikeController;
class MeshRenderer;
class ParticleSystem;

struct BikeAudioSettings {
    ClipPtr engineStartSound, gearingSound;
    ClipPtr IdleRPM, highRPM; ///< Loops, crossfaded by the revs.
    ClipPtr skid;             ///< On "Street".
    ClipPtr skidmuta;         ///< "Mud": on any other ground.
    bool ismotocross = false; ///< `highRPM` then starts at pitch 0.4 instead of 0.
};

/// Sits beside the bike's behaviour and a looping audio source for the idle.
class BikeAudio : public Behaviour, public BikeAudioSettings {
public:
    explicit BikeAudio(BikeAudioSettings settings) : BikeAudioSettings(std::move(settings)) {}

    Ref<AudioSource> engineSource, highRPMAudio, skidSound;

    void start() override;
    void update() override;

private:
    void startEngine();
    Sequence playEngineWorkSound();
    void soundSkids();

    Ref<BikeController> linkToBike;
    int lastGear = 0;
    bool isSkidingFront = false, isSkidingRear = false;
};

/// Throws dust and lays marks where a tyre spins or slides. Sits beside the bike's behaviour.
class BikeSkid : public Behaviour {
public:
    Template skidMarkDecal;     ///< On tarmac.
    Template skidMarkDecalmuta; ///< On dirt.
    Ref<ParticleSystem> dust;

    void start() override;
    void fixedUpdate() override;

private:
    void scuff(Vec3 point, bool onStreet);
    void placeMark(const Template& decal, Vec3 point, float scale = 1);

    Ref<BikeController> linkToBike;
    Vec3 lastSkidMarkPos; ///< Zero until the first mark.
};

/// Fades a skid mark, and removes it.
class SkidMarksDestr : public Behaviour {
public:
    int destoryThisTime = 3;  ///< Seconds.
    float alphaFade = 0.001f; ///< Each frame.

    void start() override { run(expire()); }
    void update() override;

private:
    Sequence expire();
};

/// Turns the rev counter's needle for the bike that has linked itself. Sits on "gameScenario".
class SpeedoMeter : public Behaviour {
public:
    Object tachoo; ///< The needle.
    float topRPM = 0;
    float stopRPMAngle = 0, topRPMAngle = 0;
    Ref<BikeController> linkToBike;
    bool ready = false;

    void fixedUpdate() override;

    /// "Find the bike now".
    void findbikeeny() { findCurrentBike(); }
    void findCurrentBike() { SetSpeedometerSettings("sport"); }

    /// "sport" is the only dial there is.
    void SetSpeedometerSettings(std::string_view par);
};

} // namespace kickstand
