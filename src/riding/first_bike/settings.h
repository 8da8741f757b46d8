// What a model's template tells its BikeControl.
#pragma once

#include "platform/audio/clip.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

namespace kickstand {

class AudioSource;
class ParticleSystem;
class WheelCollider;

/// What a tyre throws up, and how it sounds, on ground of one tag.
struct HitGround {
    std::string tag = "street";
    bool grounded = false; ///< Loose ground, which dusts and rumbles under a wheel that only rolls.
    ClipPtr brakeSound;    ///< Drifting or braking.
    ClipPtr groundSound;   ///< Rolling.
    Color brakeColor;
};

struct BikeSetting {
    std::vector<HitGround> hitGround; ///< The last entry with the ground's tag holds.
    Object MainBody;                  ///< Pitches up for a wheelie, and leans.
    Object MainBody2;                 ///< Pitches down for an endo.
    Object bikeSteer;                 ///< The handlebar.

    float maxWheelie = 40;         ///< Degrees.
    float speedWheelie = 30;       ///< How fast a wheelie rises and falls.
    float speedWheelie2 = 30;      ///< How fast an endo does.
    float slipBrake = 3;           ///< What `slip` tends to in a burnout.
    float springs = 35000;         ///< N/m.
    float bikePower = 120;         ///< Torque factor; the ride replaces it with the acceleration stat.
    float shiftPower = 150;        ///< The same, while the front is being lifted.
    float brakePower = 8000;       ///< N·m on each wheel.
    Vec3 shiftCentre{0, -0.6f, 0}; ///< The centre of mass while the rider is on.
    float maxSteerAngle = 30;      ///< Degrees; also the speed above which the steering narrows.
    float maxTurn = 1.5f;          ///< Degrees of lean for a degree of handlebar.
    float shiftDownRPM = 1500;
    float shiftUpRPM = 4000;
    float idleRPM = 700;
    float stiffness = 1; ///< Of both tyres, both ways.
    bool automaticGear = true;
    std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f}; ///< Ratios; the first is reverse.
    float LimitBackwardSpeed = 60;
    float LimitForwardSpeed = 220; ///< The ride replaces it with the top-speed stat.
};

struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000;   ///< Kilograms.
    float Distance = 0.2f; ///< Suspension travel.
};

struct ConnectWheel {
    Object wheelFront, wheelBack; ///< They spin, and each has a collider for when the bike has fallen.
    Object AxleFront, AxleBack;   ///< They follow the suspension.
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeSounds {
    Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
};

struct BikeParticles {
    Template brakeParticlePrefab;       ///< A wheel's dust and smoke: a particle system on the root.
    Ref<ParticleSystem> shiftParticle2; ///< The nitro's flame.
};

/// A wheel's dust or smoke, and its tyre's sound.
struct WheelEffect {
    Ref<ParticleSystem> dust;
    Ref<AudioSource> sound;
};

/// One wheel of a bike that is being ridden.
struct WheelComponent {
    Object wheel;
    Object axle;
    Ref<WheelCollider> collider;
    Vec3 startPos;      ///< The axle's local position at rest.
    float rotation = 0; ///< The spin that is shown; degrees.
    float maxSteer = 0; ///< Degrees.
    bool drive = false;
};

} // namespace kickstand
