/*
 * Drives the bike on two clocks: the frame update eases steering, pitch and lean, while the
 * physics step works through tilt, drive, wheels and engine. Both are ordered lists of calls that
 * share the bike's fields, so a later call sees what an earlier one stored. Once an armed bike
 * loses `ready`, both clocks release the controls.
 */
#include "riding/bike_control.h"

#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "riding/room_ride.h"
#include "riding/sound/sound_player.h"

namespace kickstand {

namespace {

constexpr float kRunawaySpeed = 600;
constexpr float kPlateScrapesAt = 80; ///< Degrees of wheelie.
constexpr float kEndoThrowsAt = 100;  ///< Degrees.
constexpr int kStepsForgivenAfterPause = 200;

} // namespace

void BikeControl::update() {
    if (speed > kRunawaySpeed)
        returnToStart();
    if (iswheelietrack)
        enforceWheelie();
    wheelieslider->setValue(Wheelie > 1 ? Wheelie : Endo);
    if (alko && !ready)
        releaseControls();

    brake = accelFwd > kThrottleOpen && accelBack == -1;
    suttaa |= brake;
    easeSteering();
    pitchAndLean();
    recordTopSpeed();
}

void BikeControl::fixedUpdate() {
    if (alko && !ready)
        releaseControls();
    endDrift();
    seatRearWheel();
    readTilt();
    turnWithTilt();
    lowerEndoAtAStop();
    trackEndo();
    // The counter moves only while `olipaussil` is set: 200 steps are forgiven and the 201st
    // clears both, so from that step an endo beyond the limit counts again.
    if (olipaussil && ++paussitimer > kStepsForgivenAfterPause) {
        olipaussil = false;
        paussitimer = 0;
    }
    burnNitro();
    push();
    // 10 m/s is stored as 25, so the limit of 600 in update stands for 240 m/s.
    speed = length(myRigidbody->velocity()) * kSpeedScale;

    if (Wheelie > kPlateScrapesAt)
        sound1->soitalicence2();
    if (Endo > kEndoThrowsAt && !olipaussil && ready) {
        Wheelie = 0;
        if (ridesInRoom(*this))
            startOverInRoom(takaengasoliylhaal, mytime2);
        else
            throwRider();
    }
    wearWheelieBar();
    trackWheelie();

    if (crash)
        myRigidbody->setConstraints(Freeze::None);
    myRigidbody->setCentreOfMass(crash ? Vec3() : bikeSetting.shiftCentre);

    chooseDrive();
    // Taken before the wheel loop, so revEngine gets the figure from before brakeAndGrip ran.
    const float driveRpm = drivenRpm();
    for (Wheel index : {Front, Rear}) {
        brakeAndGrip(wheels[index]);
        showWheel(index);
    }
    revEngine(driveRpm);
    driveAndSteer();
    if (ready)
        soundEngine();
}

Operations BikeControl::operations() const {
    static constexpr Operation table[] = {operation<&BikeControl::findparts2>("findparts2"),
                                          operation<&BikeControl::paukkee2>("paukkee2")};
    return table;
}

} // namespace kickstand
