#pragma once

#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace kickstand {

class bikespawn;
class controlHub;
class sound1;
class Text;
struct RayHit;

/// A speed in metres a second as km/h, to one decimal.
inline float kilometresAnHour(float speed) {
    return float(roundToInt(speed * 36)) / 10;
}

/// What a model gives its `BikeController`. Speeds are km/h. Places of the centre of mass are in the space of
/// `CoM`'s parent, the datum: a point at about the height of the seat, just behind the front axle.
struct BikeControllerSettings {
    /// The first child of each is where its wheel is to be drawn.
    Ref<WheelCollider> coll_frontWheel, coll_rearWheel;
    Object rearPendulumn;        ///< The swingarm.
    Object suspensionFront_down; ///< The lower fork.
    Object steeringWheel;        ///< The handlebar.
    Object CoM;                  ///< Its local position is the next centre of mass.
    Object oikeekasi;            ///< The rider's right hand, which twists the throttle.

    float EngineTorque = 2000; ///< N·m at the rear wheel. Tricks change it.
    float MinEngineRPM = 5000, MaxEngineRPM = 9000, EngineRedline = 9500;
    std::vector<float> GearRatio; ///< They set the revs, and nothing else.
    float airRes = 1.5f;
    float frontBrakePower = 50; ///< Thirty times this once the bike has started.
    int maxspeed = 80;
    int maxwheeliespeed = 30; ///< The front cannot be lifted above this.

    float normalCoM = -1.1f;     ///< Height of the centre of mass. Below the ground, it keeps the bike up.
    float tmpMassShift = -0.45f; ///< How far forward it is.
    float CoMWhenCrahsed = 0;    ///< Its height after a crash.
    float testiarvo1 = -0.6f, testiarvo2 = -1.5f; ///< Its y and z in a small bike's wheelie.

    float crashAngle01 = 60, crashAngle02 = 300; ///< The Euler rolls between which the bike has fallen.
    float crashAngle03 = 60, crashAngle04 = 285; ///< Likewise the pitches.

    /// Points of (speed, greatest steering angle), by rising speed.
    std::vector<Vec2> wheelbarRestrictCurve{{0, 20}, {100, 1}};
};

/// The physics of the motocross and mini bikes: a free body on two wheels that is ridden by moving its centre
/// of mass, back for a wheelie and forward for an endo. It jumps and flips, and knows nothing of goals.
class BikeController : public Behaviour, public BikeControllerSettings {
public:
    explicit BikeController(BikeControllerSettings settings) : BikeControllerSettings(std::move(settings)) {}

    // The controls.
    float kaasuvoima = 0;    ///< Throttle: only 1 drives, and below 0 brakes and reverses.
    bool wheelie = false;    ///< In the air, a backflip.
    bool endoo = false;      ///< Endo.
    float hyppyvoima = 0;    ///< 1 while the jump is charged.
    float kallistusarvo = 0; ///< Tilt, -1..1.

    int mopo = 0;               ///< The model.
    bool ready = false;         ///< Never, on a copy that another player of a room rides.
    bool ismultiplayer = false; ///< In a room's ride, where a fall only stops the bike.
    bool crashed = false;
    float bikeSpeed = 0; ///< km/h.
    float EngineRPM = 0;
    int CurrentGear = 0; ///< An index into `GearRatio`.
    bool isReverseOn = false;
    bool isFrontWheelInAir = true, isBackWheelInAir = true;
    bool hyppasi = false;   ///< "Jumped": from a ramp or a hop until it is back on road or grass.
    float hyppylaskuri = 0; ///< The jump's charge, in steps up to `kFullCharge`.
    float mytime = 0;       ///< Metres of the wheelie in progress.
    float mytime2 = 0;      ///< Metres of the endo in progress.
    Ref<Rigidbody> m_body;

    static constexpr float kFullCharge = 20;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Object other) override;
    void onDestroy() override;
    Operations operations() const override;

    /// "Jump now", with the charge so far.
    void hyppaanyt();

    /// "Use the throttle": a blip of the revs.
    void kayttaakaasua() { EngineRPM += 1000; }

    /// Ends the run; in a room's ride it only stops the bike.
    void crash();

    /// Stops the bike and takes the rider's room score back to 0.
    void nollaa();

    /// Whether it is another player's bike in a room, which its own phone rides.
    bool isPassive() const;

    /// Degrees by which the nose points above the horizon; negative in an endo.
    float noseUp() const { return deltaAngle(pitch(), 0); }

private:
    // The step, the crash and the warnings (bike_controller.cpp).
    Sequence hyppytark(); ///< "Jump check": keeps `hyppasi` set until the wheels are clear of the ground.
    void standUp();
    void checkForCrash();
    bool isFallen() const;
    void hitObstacle(Object obstacle);
    void warnOfSteepness(bool shown) const { canvas.child(0).setActive(shown); }
    void warnOfSpeed(bool shown) const { canvas.child(1).setActive(shown); }

    // Engine, brakes and steering (drivetrain.cpp).
    void runEngine();
    void ShiftGears();
    float revsIn(int gear) const;
    void applyDrag();
    void applyThrottle();
    void applyBrakes();
    void applyRearBrake();
    void steer();
    void releaseThrottle();
    void releaseWheels();

    // Tricks of balance (balance.cpp).
    void balanceEndo();
    void balanceWheelie();
    void driveWheelie();
    void backflip();
    void rideWithoutWheelie();
    Vec3 wheelieCentre() const;
    float reach() const;
    void setNormalCentre() const;
    void applyCentre() const;
    void turn(Vec3 angles) const;

    // The wheels and what follows them (wheels.cpp).
    void ApplyLocalPositionToVisuals(const WheelCollider& collider);
    void feelGround(Object ground);
    void poseSuspension() const;
    void poseThrottleHand() const;

    // Coins and records (tricks.cpp).
    void trackEndo();
    void trackWheelie();
    void countFlip();
    void keepRecord(float metres, float& record, std::string_view key, std::string_view bikeKey);
    void pay(int coins, int shown);
    void announceTrick(float metres, float toldAbove, std::string_view name);

    bool isSmall() const { return mopo >= 11 && mopo <= 13; }
    bool isInTheAir() const { return isFrontWheelInAir && isBackWheelInAir; }

    /// Euler x, 0..360: a rising nose takes it down from 360.
    float pitch() const { return object().localEulerAngles().x; }

    static constexpr float kSteepPitch = 310;

    int maa = 0;              ///< The RideSelector.
    int osakaytossa9 = 0;     ///< The stage of the brake disc.
    float baseDistance = 0;   ///< The wheelbase.
    float stiffPowerGain = 0; ///< How much grip a slide has taken away.
    bool touchtoramp = false;
    bool asfaltilla = false; ///< "On asphalt".
    bool ishighwheelie = false;
    float wheelSpin_[2] = {}; ///< Degrees; front and rear.

    float mytime2x = 0;                ///< Metres of `mytime` that were ridden steeply, and pay twice.
    bool eturengasoliylhaal = false;   ///< "The front tyre was up".
    bool takarengasoliylhaal = false;  ///< "The rear tyre was up".
    int volttilaskuri = 0;             ///< Steps of flipping since a flip was last paid.
    float myrecord = 0, myrecord2 = 0; ///< The longest wheelie and endo, in metres.

    Object canvas;
    Object cameraa; ///< The camera.
    Ref<class sound1> sound1;
    Ref<class bikespawn> bikespawn;
    Ref<Text> vauhti, vaihe; ///< Speed and gear; a screen may go without them.
    Ref<Text> currentwheelie;
    Ref<controlHub> outsideControls;
};

} // namespace kickstand
