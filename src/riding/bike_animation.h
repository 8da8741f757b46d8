#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Animator;
class AudioSource;
class BikeControl;
class Rigidbody;

/// What the rider's hands and feet are pinned to. A missing one leaves its limb to the animation.
struct IKPointsClass {
    Object rightHand, leftHand, rightFoot, leftFoot;
};

/// The rider of a `BikeControl` bike, on "Player" three levels below the bike's root. He follows the bike's
/// state, is thrown off when the run ends, settles that end, and pauses the ride on Escape.
class BikeAnimation : public Behaviour {
public:
    enum Ending : int { Crash, Finish, Lap, Victory };

    Object player; ///< Carries the animator; the ragdoll is below it.
    bool ikActive = true;
    float RestTime = 5;  ///< Seconds that the ragdoll lies before it is frozen.
    int isgoal = Crash;  ///< The Ending that the run will have.
    bool siirra = true;  ///< "Move": in the first challenge, "spawnplace" moves to where the run ended.
    int rewardcoins = 0; ///< What the video that doubles the coins adds.
    IKPointsClass IKPoints;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onAnimatorIk() override;
    void onDestroy() override;

    /// "Fall now": throws the rider off and ends the run. Only the first call settles it.
    void kaatuunytt();

    /// "To the goal": end the run as a Finish, and as a Victory.
    void maaliin1();
    void maaliin3();

    /// "Drift now" holds the rider off his seat, until "no drifting".
    void driftaany();
    void eidriftaa() { drifting = false; }

    /// True lets the ragdoll fall; false freezes it and turns its colliders off.
    void DisableRagdoll(bool active);

    /// Undoes the Escape pause. It happens by itself as soon as time runs again.
    void resume();

    bool runHasEnded() const { return kaatui; }

private:
    struct Silenced {
        Ref<AudioSource> source;
        float volume = 1;
    };

    struct Caption {
        Object label;
        std::string text;
    };

    // Riding and falling (bike_animation.cpp).
    void findIkPoints();
    void feedAnimator();
    void throwOff();
    void showFlyDistance();
    void rest();

    // The end of the run, and the pause (bike_animation_menus.cpp).
    void katumieskaatuu(); ///< "The street man falls": settles the end of the run.
    void countEnding();
    void showEndMenu();
    void pause();
    /// Whether the ride's menu still offers a way back into the ride. A finished course's does not, and a
    /// pause there would leave time stopped behind it.
    bool canResume() const;
    void silence(Object object);
    void silenceTurbo();
    void restoreSounds();

    Object myBike;
    Ref<BikeControl> BikeScript;
    Ref<Rigidbody> bikeRigidbody;
    Ref<Animator> animator;
    Ref<AudioSource> crashSound;
    Vec3 myPosition; ///< The seated pose of `player`, in its parent's space.
    Quat myRotation;

    float timer = 0;        ///< Seconds until the ragdoll is frozen; 0 while riding.
    float steer = 0;        ///< -1..1.
    float speed = 0;        ///< Negative when reversing.
    float groundedTime = 0; ///< Runs down in the air, so that a short hop keeps the riding pose.
    bool grounded = true;
    bool drifting = false;
    bool time = false;   ///< The end of the run has been settled.
    bool kaatui = false; ///< "Fell": the run is over, and the fly distance is shown.

    Vec3 velocityBeforeStep_; ///< The bike's, which a wall may since have taken away.
    bool ragdollActive_ = false;
    bool paused_ = false;
    bool readyBeforePause_ = false;
    std::vector<Silenced> silenced_;
    std::vector<Caption> captions_; ///< What the menu said before the run ended.
};

/// Keeps a part of the bike, such as a shock absorber, pointing at a sibling.
class RearLookAt : public Behaviour {
public:
    Object target;
    Vec3 position;      ///< Added to the target's local position.
    bool toimii = true; ///< "Works".

    void start() override;
    void update() override;
};

} // namespace kickstand
