/*
 * Turns the state of a BikeController into sound, tyre marks, dust and a rev needle, and only
 * reads the bike. The sound is updated each frame, while the marks and the needle follow the
 * physics steps. Sound and marks share the two tests for a sliding tyre below, so what is heard
 * and what is seen agree on when a skid begins. The laid marks then live on their own, fading
 * until a timed sequence destroys them.
 */
#include "riding/second_bike/feedback.h"

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/world.h"
#include "riding/second_bike/bike_controller.h"

namespace kickstand {

namespace {

constexpr float kStartingTime = 1;
constexpr float kMotocrossPitch = 0.4f, kMotocrossPitchPerRpm = 0.0001f;

constexpr float kSlidesBelowGrip = 0.8f;
constexpr float kSkidsAbove = 1, kSpinsBelow = 5; ///< km/h.
constexpr float kMarkLift = 0.02f;
constexpr float kFrontMarkScale = 0.6f;
constexpr Color kDirtColor{0.462f, 0.276f, 0, 1};

constexpr float kNeedleOffset = -60;

bool rearSlides(const BikeController& bike) {
    return bike.coll_rearWheel->settings.sidewaysFriction.stiffness < kSlidesBelowGrip &&
           bike.bikeSpeed > kSkidsAbove;
}

bool frontSlides(const BikeController& bike) {
    // The front tyre counts as sliding only under its full brake torque, whatever its grip.
    return bike.coll_frontWheel->brakeTorque >= bike.frontBrakePower && bike.bikeSpeed > kSkidsAbove;
}

} // namespace

void BikeAudio::start() {
    linkToBike = object().get<BikeController>();
    engineSource = object().get<AudioSource>();
    // Silent and at pitch 0 until update sets both from the revs; playEngineWorkSound starts it
    // together with the idle.
    highRPMAudio = object().add<AudioSource>(AudioSourceSettings{
        .clip = highRPM, .loop = true, .volume = 0, .pitch = 0, .falloff = engineSource->falloff});
    skidSound =
        object().add<AudioSource>(AudioSourceSettings{.clip = skid, .falloff = engineSource->falloff});
    // Taken from the bike so that the first update doesn't play a gear change.
    lastGear = linkToBike->CurrentGear;
    startEngine();
}

void BikeAudio::startEngine() {
    engineSource->playOneShot(engineStartSound);
    run(playEngineWorkSound());
}

// Runs beside update: the idle and the high revs come in a second after the starting sound.
Sequence BikeAudio::playEngineWorkSound() {
    co_await wait(kStartingTime);
    engineSource->clip = IdleRPM;
    engineSource->play();
    highRPMAudio->play();
}

void BikeAudio::update() {
    const BikeController& bike = *linkToBike;
    // The revs may be negative when the wheel turns backwards, hence the absolute value. At 3000
    // of 12000 the share is 0.25: the idle plays at volume 0.75 and pitch 1.25, the high loop at
    // volume 0.25.
    const float revs = std::abs(bike.EngineRPM / bike.MaxEngineRPM);
    engineSource->pitch = 1 + revs;
    engineSource->volume = 1 - revs;
    highRPMAudio->volume = revs;
    highRPMAudio->pitch = ismotocross ? bike.EngineRPM * kMotocrossPitchPerRpm + kMotocrossPitch : revs;

    if (world().input().isHeld(Key::R)) {
        engineSource->stop();
        engineSource->pitch = 1;
        startEngine();
    }
    if (std::exchange(lastGear, bike.CurrentGear) != bike.CurrentGear)
        engineSource->playOneShot(gearingSound);
    soundSkids();
}

void BikeAudio::soundSkids() {
    const BikeController& bike = *linkToBike;
    // Acts only when the state flips. Calling play in each frame of a skid would keep restarting
    // the clip.
    if (const bool slides = rearSlides(bike); std::exchange(isSkidingRear, slides) != slides) {
        if (!slides) {
            skidSound->stop();
        } else if (const WheelHit* hit = bike.coll_rearWheel->groundHit()) {
            skidSound->clip = hit->ground.tag() == "Street" ? skid : skidmuta;
            skidSound->play();
        }
    }
    if (const bool slides = frontSlides(bike); std::exchange(isSkidingFront, slides) != slides)
        slides ? skidSound->play() : skidSound->stop();
}

void BikeSkid::start() {
    linkToBike = object().get<BikeController>();
}

void BikeSkid::fixedUpdate() {
    const BikeController& bike = *linkToBike;
    const WheelHit* rear = bike.coll_rearWheel->groundHit();
    // A spin on grass at 1 to 5 km/h under throttle leaves marks even with full rear grip, so
    // pulling away there throws dust.
    const bool spins = rear && rear->ground.tag() == "Grass" && bike.kaasuvoima > 0 &&
                       bike.bikeSpeed > kSkidsAbove && bike.bikeSpeed < kSpinsBelow;
    // One mark a step, as a second one on the same spot would point nowhere; and the dust ends with the skid.
    if (spins || (rear && rearSlides(bike)))
        scuff(rear->point, rear->ground.tag() == "Street");
    else
        dust->stop();

    if (const WheelHit* front = bike.coll_frontWheel->groundHit(); front && frontSlides(bike))
        placeMark(skidMarkDecal, front->point, kFrontMarkScale);
}

void BikeSkid::scuff(Vec3 point, bool onStreet) {
    dust->emitting = true;
    if (!dust->isPlaying())
        dust->play();
    dust->startColor = onStreet ? colors::white : kDirtColor;
    placeMark(onStreet ? skidMarkDecal : skidMarkDecalmuta, point);
}

void BikeSkid::placeMark(const Template& decal, Vec3 point, float scale) {
    const Vec3 skidMarkPos = point + kUp * kMarkLift;
    // Each mark is turned towards the one before, so the first call only stores its place and lays
    // nothing.
    if (lastSkidMarkPos != Vec3())
        instantiate(decal, {skidMarkPos, lookRotation(lastSkidMarkPos - skidMarkPos)})
            .setLocalScale(Vec3(scale));
    lastSkidMarkPos = skidMarkPos;
}

void SkidMarksDestr::update() {
    float& alpha = object().get<MeshRenderer>().material().color.a;
    // The fade counts frames, not seconds. With the defaults at 60 frames a second, 3 seconds take
    // 0.18 off the alpha, so a mark vanishes before it has faded out.
    alpha = glm::max(alpha - alphaFade, 0.0f);
}

Sequence SkidMarksDestr::expire() {
    co_await wait(float(destoryThisTime));
    object().destroy();
}

void SpeedoMeter::SetSpeedometerSettings(std::string_view par) {
    if (par != "sport")
        return;
    topRPM = 12000;
    stopRPMAngle = -200;
    topRPMAngle = 0;
}

void SpeedoMeter::fixedUpdate() {
    if (!ready || !linkToBike) // a restart takes the bike away for a moment
        return;
    // topRPM starts at 0 and is a divisor, so the dial has to be set before `ready`. On the
    // "sport" dial 6000 revs give -100, and the needle stands at -60 + 100 = 40 degrees.
    const float rotationii = lerp(stopRPMAngle, topRPMAngle, linkToBike->EngineRPM / topRPM);
    tachoo.setLocalEulerAngles({0, 0, kNeedleOffset - rotationii});
}

} // namespace kickstand
