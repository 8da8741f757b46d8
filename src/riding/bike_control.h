#pragma once

#include "platform/core/behaviour.h"
#include "riding/first_bike/settings.h"

#include <array>

namespace kickstand {

class Image;
class Rigidbody;
class Slider;
class ScoreLap;
class Text;
class bikespawn;
class gyro;
class sound1;
struct WheelHit;

/// The speedometer's figure for one metre a second. Every speed in the rules is such a figure.
inline constexpr float kSpeedScale = 2.5f;

/// The first of the two ways in which a bike rides. The body is held upright on two wheel colliders;
/// wheelies, endos and lean are angles of the model alone, driven by rates. Its topics are the files of
/// first_bike/.
class BikeControl : public Behaviour {
public:
    enum Wheel : int { Front, Rear };

    BikeSetting bikeSetting;
    BikeWheels bikeWheels;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;

    // What the controls write. Once the run has ended they are ignored.

    float accelFwd = 0;       ///< Throttle, 0..1.
    float accelBack = 0;      ///< -1 while the brake is held, else 0.
    bool shift = false;       ///< Lean back, for a wheelie. The bike also sets and clears it.
    bool shift2 = false;      ///< Lean forward, for an endo.
    bool nojaataakse = false; ///< "Leans back": the button is held, so `shift` outlasts the throttle.
    bool keulii = false;      ///< "Is pulling a wheelie": the angles hold instead of falling back.
    bool sliderison = false;  ///< The throttle is a slider.

    void ShiftUp();
    void ShiftDown();

    /// "Let out the clutch": high revs spin the tyre, and middling ones pop the front up.
    void paastaakytkimen();

    /// Lights the bike's one charge of nitro. Later calls do nothing.
    void activatenos();

    /// "Ease off now": the throttle is released, and a tuned engine may backfire.
    void loysaanyt();

    // The stats and part stages, read when the ride starts.

    int mopo = 0;         ///< The model's number.
    int maa = 0;          ///< The RideSelector.
    int shadow = 0;       ///< The graphics level.
    int speedarvo = 60;   ///< Top speed ("arvo" is "value").
    int acc = 50;         ///< Acceleration.
    int wheeliearvo = 50; ///< 0..100.
    int grip = 100;
    int boughtcdi = 1;           ///< Ignition stage.
    int nospotku = 1;            ///< Nitro stage ("kick").
    int jarruteho = 1;           ///< Brake disc stage ("braking power"), at least 1.
    int keulintaraudankunto = 0; ///< Steps of scraping that the wheelie bar has left.
    int haasterata = 0;          ///< The level of the challenge course.
    bool iswheelietrack = false;
    bool isdriftingtrack = false;

    // The run.

    bool ready = false;      ///< Armed: it scores, crashes and is heard. Set a second after the start.
    bool alko = false;       ///< "Began": it has been armed.
    bool crash = false;      ///< The rider is off; the rider sets and clears it.
    bool olipaussil = false; ///< "Was paused" a moment ago, so over-rotation is forgiven.
    float wheelieoli = 0;    ///< "The wheelie was": its angle at the pause.
    bool kyydissa = false;   ///< "On board": a passenger rides along.
    bool nearwall = false;
    Object landingtext;

    /// "Knock over": the rider falls and the run ends.
    void kaataa();

    /// "Reset": stops the bike, and says so.
    void nollaa();
    Sequence cleartext();

    // How it is moving.

    float speed = 0;         ///< m/s times kSpeedScale.
    float kallistusarvo = 0; ///< Tilt, -1..1.
    float steer = 0;         ///< -1..1, positive to the right.
    float steer2 = 0;        ///< The handlebar's eased angle; degrees, positive to the left.
    float MotorRotation = 0; ///< Lean; degrees, positive to the left.
    float Wheelie = 0;       ///< Degrees.
    float Endo = 0;          ///< Degrees.
    bool shifting = false;   ///< The front is being lifted.
    bool suttaa = false;     ///< "Spins its tyre": a drift or a burnout.
    float slip = 1;          ///< Divides the tyres' stiffness.
    bool brake = false;      ///< Throttle and brake together.
    float accel = 0;         ///< This step's drive, -1..1; below zero it brakes.
    bool Backward = false;
    bool grounded = true; ///< The rear wheel.
    bool onflyy = false;  ///< The last ground was a ramp.
    bool isongrass = false;
    std::array<WheelComponent, 2> wheels;
    std::array<WheelEffect, 2>
        Particle; ///< Each wheel's dust and tyre sound, from its first touch of the ground.

    // The engine.

    int currentGear = 0; ///< An index into the ratios; 0 is reverse.
    bool NeutralGear = true;
    float motorRPM = 0;
    bool nos = false;     ///< The nitro is burning.
    float nosmaara = 100; ///< Nitro left, 0..100.

    // The tricks in progress.

    float mytime = 0;          ///< Wheelie distance.
    float mytime2 = 0;         ///< Endo distance.
    float suttauslaskuri = 0;  ///< Drift distance ("laskuri" is "counter").
    float suttauslaskuri2 = 0; ///< Drift points.

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Object other) override;
    void onTriggerStay(Object other) override;
    void onTriggerExit(Object other) override;
    void onDestroy() override;
    Operations operations() const override;

private:
    static constexpr float kThrottleOpen = 0.1f; ///< Less counts as none, for most rules.

    // set_up.cpp
    WheelComponent SetWheelComponent(Object wheel, Object axle, bool drive, float maxSteer);
    void bindSoundsAndFlames();
    void buildCourse();
    void bindScene();
    void laskearvoo(); ///< "Work out the values": reads the stats and part stages.
    void putAwayNitroButton();
    Sequence findparts2();

    // handling.cpp
    void enforceWheelie();
    void easeSteering();
    void pitchAndLean();
    void liftFront();
    void liftRear();
    void releaseControls();
    void seatRearWheel();
    void readTilt();
    void turnWithTilt();
    void lowerEndoAtAStop();
    void push();

    // drivetrain.cpp
    void burnNitro();
    void chooseDrive();
    bool overpowersTyre() const;
    bool liftsByItself() const;
    void changeGearAutomatically();
    void allowReverse();
    float settledSlip() const;
    void brakeAndGrip(WheelComponent& wheel);
    void revEngine(float driveRpm);
    void revFreely();
    void driveAndSteer();
    float drivenRpm() const;

    // tricks.cpp
    void trackWheelie();
    void trackEndo();
    void countDrift();
    void endDrift();
    float takeDriftPoints(); ///< Returns what they are worth, and counts on from none.
    void wearWheelieBar();
    void showWheelieBar();
    void recordTopSpeed();
    void payForTrick(float coins);
    void keepRecord(float distance, std::string_view key, std::string_view bikeKey);

    // contacts.cpp
    /// In a room a fall costs the score and the trick under way, and the ride goes on.
    void startOverInRoom(bool& trickUnderWay, float& distance);
    void throwRider();
    void pickUpPassenger(Object stand);
    void deliverPassenger(Object goal);
    void dropPassenger();
    void burnInLava();
    void returnToStart();
    void reachTarget(Object target);
    void finishCourse();
    void passCheckpoint(Object checkpoint);
    void crossScoreLine(Object line);

    // wheel_effects.cpp
    void showWheel(Wheel index);
    void showSpin(Wheel index);
    void hangInAir(Wheel index);
    void rollOn(Wheel index, const WheelHit& hit);
    WheelEffect makeWheelEffect(Object wheel) const;
    void drift(Wheel index);
    void raiseDust(Wheel index, const WheelHit& hit);
    void setAxleHeight(Wheel index, float height);
    void setSkidMarks(Wheel index, bool on);
    bool isAirborne() const;

    // engine_sound.cpp
    void soundEngine();
    void backfire();
    Sequence paukkee2(); ///< "Bangs": a second backfire.

    Ref<Rigidbody> myRigidbody;
    Quat SteerRotation;
    Object tuli; ///< "Fire": holds the backfire's flame.
    Ref<class sound1> sound1;
    Ref<class bikespawn> bikespawn;
    Ref<gyro> cameraa;
    Ref<ScoreLap> driftmaalia; ///< The lap line of the drift track or the wheelie track.
    Ref<Text> currentwheelie;
    Ref<Slider> wheelieslider;
    Ref<Image> rautasliderimage; ///< The wheelie bar's gauge.
    Ref<Image> nosmaaralaskuri;  ///< The nitro's gauge.
    Object tachometer;

    float wantedRPM = 0; ///< The rear wheel is driven up to this.
    float curTorque = 100;
    float shiftDelay = 0; ///< Level time before which no gear changes.
    float shiftTime = 0;  ///< Above zero just after a change.
    float w_rotate = 0;   ///< The spin that a braked wheel is shown at.
    float PitchDelay = 0; ///< The engine's pitch a step ago.
    int paussitimer = 0;  ///< Steps since the pause.

    int fastestspeed = 0;
    int suttauslopetuslaskuri = 0;   ///< Steps of a drift without throttle.
    bool eturengasoliylhaal = false; ///< "The front tyre was up".
    bool takaengasoliylhaal = false; ///< "The rear tyre was up".

    /// Set once this bike has put the button away, which the next one needs again.
    struct {
        Object object;
        Vec3 home;
    } nitroButton_;
    bool nitroLit_ = false;
};

} // namespace kickstand
