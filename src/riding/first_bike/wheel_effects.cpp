// What each wheel of a BikeControl shows, sounds like and learns from the ground under it.
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particles.h"
#include "riding/bike_control.h"
#include "riding/room_ride.h"
#include "riding/skid_marks.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

void keepPlaying(AudioSource& sound, float volume) {
    sound.volume = volume;
    // Starting only a silent source lets this be called every step without restarting the clip.
    if (!sound.isPlaying())
        sound.play();
}

} // namespace

void BikeControl::showWheel(Wheel index) {
    showSpin(index);
    const WheelHit* hit = wheels[index].collider->groundHit();
    // In a wheelie the front wheel is treated as hanging even if its collider still touches,
    // because only the visible body pitches up. The hit is copied, so rollOn() does not depend on
    // the collider keeping it.
    if (hit && (index == Rear || Wheelie == 0))
        rollOn(index, WheelHit(*hit));
    else
        hangInAir(index);
}

void BikeControl::showSpin(Wheel index) {
    // A revolution a minute is 6 degrees a second, so 100 rpm turns the wheel 600 degrees a
    // second, scaled here to one step.
    constexpr float kBurnoutSpinPerRpm = -0.01f, kDegreesPerRpm = kStepTime * 360 / 60;
    WheelComponent& wheel = wheels[index];
    if (brake) {
        // In a burnout the rear wheel turns with the engine and not with the road. The stored
        // angle is left alone, and rolling resumes from it.
        if (index == Rear)
            wheel.wheel.rotate({motorRPM * kBurnoutSpinPerRpm, 0, 0});
        // The rear effect is made when that wheel first rolls on ground, so it may not exist yet.
        // The first hitGround entry supplies the sound, so the list must not be empty.
        if (WheelEffect& smoke = Particle[Rear]; smoke.sound) {
            smoke.sound->clip = bikeSetting.hitGround.at(0).brakeSound;
            keepPlaying(*smoke.sound, 1);
            smoke.dust->emitting = true;
        }
    } else if (alko) {
        wheel.rotation = wrap(wheel.rotation + wheel.collider->rpm() * kDegreesPerRpm, 360);
        wheel.wheel.setLocalEulerAngles({wheel.rotation, 0, 0});
    }
}

void BikeControl::hangInAir(Wheel index) {
    constexpr float kPullDown = 10000;
    grounded = false;
    if (!suttaa && !ridesInRoom(*this))
        setSkidMarks(index, false);
    if (Particle[index].dust)
        Particle[index].dust->emitting = false;
    // A fallen bike lies on its wheels, which would be dropped into the ground.
    setAxleHeight(index, wheels[index].startPos.y - (crash ? 0 : bikeWheels.setting.Distance));
    // Each hanging wheel adds its own pull, so showing both while airborne gives 20000 N.
    if (isAirborne())
        myRigidbody->addForce(-kPullDown * kUp);
}

void BikeControl::rollOn(Wheel index, const WheelHit& hit) {
    constexpr float kAngularDrag = 10;
    const WheelComponent& wheel = wheels[index];
    const std::string& tag = hit.ground.tag();
    // hangInAir() leaves this flag alone, so after a ramp it holds through the flight, where
    // pitchAndLean() needs it, until a wheel touches other ground.
    onflyy = tag == "ramp";
    // Holding a wheelie carries the bike over lava unburnt.
    if (tag == "lava" && Wheelie < 1)
        burnInLava();

    if (bikeParticles.brakeParticlePrefab) {
        // The effect is created at first contact and must exist before drift() and raiseDust(),
        // which both dereference it.
        if (!Particle[index].dust)
            Particle[index] = makeWheelEffect(wheel.wheel);
        if (suttaa)
            drift(index);
        raiseDust(index, hit);
    }

    // The gap is how far the tyre's lowest point stands above the ground, along the bike's up
    // axis. With the hub 0.35 above the contact and a radius of 0.3 it is 0.05, and the axle is
    // lowered by that much, within the suspension travel.
    const float gap =
        dot(wheel.wheel.position() - hit.point, object().up()) - wheel.collider->settings.radius;
    const float travel = bikeWheels.setting.Distance;
    setAxleHeight(index, clamp(wheel.axle.localPosition().y - gap, wheel.startPos.y - travel,
                               wheel.startPos.y + travel));
    // Without angular drag a crashed bike can tumble freely.
    myRigidbody->setAngularDrag(crash ? 0 : kAngularDrag);
    grounded = true;

    if (tag == "Grass") {
        isongrass = true;
        // Full throttle on grass starts a slide. drift() then counts nothing for it once
        // `isongrass` is set.
        if (accelFwd == 1)
            suttaa = true;
    } else if (suttaa) {
        isongrass = false;
    } else if (!ridesInRoom(
                   *this)) { // a room's bike leaves its marks to themselves, and keeps the grass in mind
        setSkidMarks(index, true);
        isongrass = false;
    }
}

WheelEffect BikeControl::makeWheelEffect(Object wheel) const {
    const Object effect = instantiate(bikeParticles.brakeParticlePrefab, {wheel.position()});
    // The effect hangs on the bike and not on the wheel, so it does not spin with it.
    effect.setName("WheelParticle").setParent(object());
    return {effect.get<ParticleSystem>(), effect.add<AudioSource>()};
}

void BikeControl::drift(Wheel index) {
    constexpr float kSlip = 2, kSlipPerThrottle = 3;
    shift = false;
    if (!isongrass)
        countDrift();
    keepPlaying(*Particle[index].sound, 1);
    // The front wheel smokes and leaves marks here only on a model with two rear wheels.
    if (index == Rear || hasTwoRearWheels(mopo)) {
        Particle[index].dust->emitting = true;
        if (!ridesInRoom(*this) && (index == Front || !isongrass))
            setSkidMarks(index, true);
    }
    if (index == Rear)
        slip = sliderison ? accelFwd * kSlipPerThrottle : kSlip;
}

void BikeControl::raiseDust(Wheel index, const WheelHit& hit) {
    constexpr float kLeastRollingSpeed = 5, kRollingVolume = 0.5f;
    constexpr float kSlidesAbove = 0.6f, kLoudestAtSpeed = 60, kFade = 0.2f;
    ParticleSystem& dust = *Particle[index].dust;
    AudioSource& sound = *Particle[index].sound;

    bool isLoose = false;
    // The loop runs on after a match, so a later entry with the same tag overrides an earlier one.
    for (const HitGround& surface : bikeSetting.hitGround)
        if (surface.tag == hit.ground.tag()) {
            isLoose = surface.grounded;
            dust.startColor = surface.brakeColor;
            // While the bike is not drifting, a clip that is already playing is left to go on.
            if (suttaa || !sound.isPlaying())
                sound.clip = suttaa ? surface.brakeSound : surface.groundSound;
        }

    if (isLoose && speed > kLeastRollingSpeed && !brake) {
        // This can switch dust on but not off, and in a drift it leaves the choice to drift().
        dust.emitting |= !suttaa;
        keepPlaying(sound, kRollingVolume);
    } else if ((brake || std::abs(hit.sidewaysSlip) > kSlidesAbove) && speed > 1) {
        if (index == Rear || accel < 0) {
            dust.emitting |= !suttaa;
            // Volume grows with speed: 0.5 at 30, and full from 60 upwards.
            keepPlaying(sound, clamp01(speed / kLoudestAtSpeed));
        }
    } else if (accelFwd <= 0) {
        dust.emitting = false;
        // Each call takes off a fifth of what is left: 1, 0.8, 0.64 and so on.
        sound.volume = lerp(sound.volume, 0, kFade);
    }
}

void BikeControl::setAxleHeight(Wheel index, float height) {
    const Object axle = wheels[index].axle;
    axle.setLocalPosition({axle.localPosition().x, height, axle.localPosition().z});
}

void BikeControl::setSkidMarks(Wheel index, bool on) {
    // A wheel without a WheelSkidmarks component is passed over.
    if (auto* marks = wheels[index].collider->object().tryGet<WheelSkidmarks>())
        marks->setEnabled(on);
}

bool BikeControl::isAirborne() const {
    // This asks the colliders themselves, so a front wheel that showWheel() treats as hanging in a
    // wheelie can still count as on the ground here.
    return !wheels[Front].collider->isGrounded() && !wheels[Rear].collider->isGrounded();
}

} // namespace kickstand
