#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class BikeController;
class Rigidbody;

/// The ride's camera, on "Main Camera": follows the bike in one of four modes.
class BikeCamera : public Behaviour {
public:
    enum Mode : int { Chase, HeadView, OnBoard, CloseChase, kModeCount };

    Object target;       ///< The bike.
    Object Head;         ///< The rider's head; its child 0 is hidden while the camera sits in it.
    Object cameraplace3; ///< Where the on-board camera sits.
    Object cameraplace4; ///< What the close chase camera follows.
    int Switch = Chase;  ///< The Mode in use.
    bool ready = false;  ///< The camera stands still while this is off.

    float smooth = 0.3f;               ///< Seconds that the yaw takes to catch up.
    float distance = 5, height = 1;    ///< Of the chase cameras, in metres.
    float distance2 = 5, height2 = 1;  ///< Of the head camera, behind and above `Head`.
    float Angle = 20;                  ///< Pitch in degrees, positive down.
    std::uint32_t lineOfSightMask = 0; ///< The layers that the chase cameras keep in front of.

    void start() override;
    void lateUpdate() override;
    Operations operations() const override;

    /// Takes up the saved mode, a second after the ride starts.
    Sequence findparts();
    Sequence findparts2();

    /// Follows the object "mopo" from now on.
    void newtarget();

    /// Follows `target`, which a room's own bike has set to itself, in the saved mode.
    void newtargetONLINE();

    /// Steps to the next mode and saves it.
    void CameraSwitch();

    /// Puts the bike back on its wheels, at most once in two seconds.
    void RestBike();

    /// How far the camera can back away from `from` along `backward` before something is in the way.
    float AdjustLineOfSight(Vec3 from, Vec3 backward) const;

    /// Lights the nitro button.
    void nitro(float amount);

    // The controls of a `BikeController`. On any other bike they do nothing.
    void BikeAccelForward(float amount);
    void BikeAccelBack(float amount) { BikeAccelForward(amount); }
    void BikeShift(bool Shifting);   ///< The wheelie.
    void BikeShift2(bool Shifting2); ///< The endo.
    void clutchii(int hyppyvoimaa);  ///< 1 charges the jump.
    void clutchii2();                ///< Jumps.
    void kaytakaasu();               ///< "Use the throttle": a blip of the revs.

    void BikeAccelForward22() {}
    void startraceee() {}
    void BikeSteer(float /*amount*/) {}
    void BikeHandBrake(bool /*HBrakeing*/) {}
    void ShowBikeUI() {}

private:
    void bindBike();
    void takeUpMode();
    void frameMode();
    void showHeadUnlessInside();

    void standBack();
    void chase(Object anchor);
    Vec3 followedPoint(Object anchor) const;
    void lookFromHead();
    void lookFromOnBoard();
    void easePitch(float goal);
    void turnTowards(Object guide);

    BikeController* bikeScript() const;
    bool inWheelie() const;
    bool inEndo() const;

    Ref<Rigidbody> myRigidbody;
    float yVelocity = 0;    ///< State of the yaw's smoothing.
    Vec3 direction;         ///< The camera's backward axis.
    float restTime = 0;     ///< Seconds until the bike may be put upright again.
    bool following = false; ///< Whether it followed the bike in the last frame.
};

} // namespace kickstand
