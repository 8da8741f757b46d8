#include "riding/second_bike/bike_controller.h"

#include "platform/prefs/prefs.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/camera/gyro.h"
#include "riding/ride_rules.h"
#include "riding/second_bike/control_hub.h"
#include "riding/second_bike/feedback.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

constexpr int kSpeedPerExhaustStage = 2;
constexpr float kBrakePowerScale = 30;
constexpr float kSmallStartingTravel = 0.1f;
constexpr int kNameTagChild = 4;

constexpr float kTiltDeadZone = 0.1f;
constexpr float kScrapingPitch = 290;

// Newtons. A jump's force is for each step of its charge.
constexpr float kDriftTrackLift = 1000;
constexpr float kDriftTrackJump = 15000, kHighJump = 9000, kPlainJump = 5000;
constexpr int kHighJumpingModel = 9;

constexpr Vec3 kFullRestartPlace{0, 1, -11};
constexpr float kRestartLift = 0.1f;
constexpr float kCrashedDrag = 0.1f, kCrashedAngularDrag = 0.01f;
constexpr int kRampPointCoins = 150;

/// The room scenes, and the wheelie track, which this bike takes for one.
bool isRoomScene(int scene) {
    return isOnlineRideScene(scene) || scene == SceneIndex::WheelieTrack;
}

} // namespace

void BikeController::start() {
    mopo = storedModel(prefs());
    maa = prefs().getInt(keys::ride);
    if (isSmall())
        for (const Ref<WheelCollider>& wheel : {coll_frontWheel, coll_rearWheel})
            wheel->settings.suspensionDistance = kSmallStartingTravel;
    maxspeed += kSpeedPerExhaustStage * storedPartStage(prefs(), PartSlot::Exhaust, mopo);
    osakaytossa9 = storedPartStage(prefs(), PartSlot::Disc, mopo);
    myrecord = prefs().getFloat(keys::wheelieRecord);
    myrecord2 = prefs().getFloat(keys::endoRecord);
    ismultiplayer = isRoomScene(sceneIndex());
    m_body = object().get<Rigidbody>();
    if (isPassive())
        return; // another player's bike, which its own phone rides
    if (!ismultiplayer)
        object().child(kNameTagChild).setActive(false);

    canvas = find("Canvas");
    cameraa = find("Main Camera");
    sound1 = find<class sound1>("sound1");
    bikespawn = find<class bikespawn>("bikespawn");
    vauhti = tryFind<Text>("Speed");
    vaihe = tryFind<Text>("Gear");
    currentwheelie = find<Text>("current wheelie");
    outsideControls = find<controlHub>("gameScenario");

    applyCentre();
    frontBrakePower *= kBrakePowerScale;
    baseDistance = coll_frontWheel->object().localPosition().z - coll_rearWheel->object().localPosition().z;
    ready = true;

    SpeedoMeter& meter = find<SpeedoMeter>("gameScenario");
    meter.linkToBike = this;
    meter.ready = true;
    meter.findbikeeny();
    if (ismultiplayer) {
        BikeCamera& camera = cameraa.get<BikeCamera>();
        camera.target = object();
        camera.newtargetONLINE();
    }
}

Operations BikeController::operations() const {
    static constexpr Operation table[] = {operation<&BikeController::hyppytark>("hyppytark")};
    return table;
}

void BikeController::update() {
    if (!ready)
        return;
    // The plate clatters as the bike goes over, and while it lies there.
    if (pitch() <= kScrapingPitch && pitch() >= crashAngle03 && !hyppasi)
        sound1->soitalicence();

    const float tilt = cameraa.get<gyro>().gyropower;
    kallistusarvo = std::abs(tilt) > kTiltDeadZone ? tilt : 0;

    if (vauhti && vaihe) {
        vauhti->setText(wholeText(bikeSpeed));
        vaihe->setText(std::to_string(CurrentGear + 1));
    }
}

bool BikeController::isPassive() const {
    const NetworkView* view = object().tryGet<NetworkView>();
    return isRoomScene(sceneIndex()) && view && !view->isMine();
}

void BikeController::fixedUpdate() {
    if (maa == RideSelector::DriftTrack && isInTheAir() && m_body)
        m_body->addForce(kUp * kDriftTrackLift);
    if (!ready)
        return;
    poseThrottleHand();
    trackEndo();
    trackWheelie();
    if (hyppyvoima == 1)
        hyppylaskuri = glm::min(hyppylaskuri + 1, kFullCharge);

    runEngine();
    ApplyLocalPositionToVisuals(*coll_frontWheel);
    ApplyLocalPositionToVisuals(*coll_rearWheel);
    poseSuspension();
    applyDrag();
    bikeSpeed = kilometresAnHour(length(m_body->velocity()));

    // Each of these may overrule what those before it did to the wheels and the centre of mass.
    applyThrottle();
    balanceEndo();
    balanceWheelie();
    applyBrakes();
    applyRearBrake();
    steer();
    releaseThrottle();
    if (outsideControls->HorizontalMassShift == 0)
        CoM.setLocalPosition(CoM.localPosition() * Vec3(0, 1, 1));

    if (outsideControls->restartBike)
        standUp();
    checkForCrash();
}

void BikeController::hyppaanyt() {
    const float force = maa == RideSelector::DriftTrack ? kDriftTrackJump
                        : mopo == kHighJumpingModel     ? kHighJump
                                                        : kPlainJump;
    if (!isBackWheelInAir)
        m_body->addForce(kUp * hyppylaskuri * force);
    hyppylaskuri = 0;
    hyppasi = true;
    send("hyppytark");
}

Sequence BikeController::hyppytark() {
    for (int check = 0; check < 2; ++check) {
        co_await wait(0.1f);
        hyppasi = true;
    }
}

void BikeController::standUp() {
    if (outsideControls->fullRestartBike)
        object().setPose({kFullRestartPlace});
    object().setPose({object().position() + kUp * kRestartLift, euler(0, object().eulerAngles().y, 0)});
    m_body->stop();
    CoM.setLocalPosition({0, normalCoM, 0});
    releaseWheels();
    applyCentre();
    if (std::exchange(crashed, false)) {
        cameraa.get<BikeCamera>().ready = true;
        find("gamemenu").child(0).setActive(true);
    }
}

void BikeController::checkForCrash() {
    if (isFallen() && !hyppasi && !touchtoramp) // in every step, so that it stays limp while it lies there
        crash();
    if (crashed)
        coll_rearWheel->motorTorque = 0;
}

/// Offline only the pitch counts; in a room the roll does too.
bool BikeController::isFallen() const {
    const float roll = object().localEulerAngles().z;
    const bool rolled = roll >= crashAngle01 && roll <= crashAngle02;
    return (pitch() >= crashAngle03 && pitch() <= crashAngle04) || (ismultiplayer && rolled);
}

void BikeController::nollaa() {
    m_body->stop();
    world().rooms().setScore(0);
}

/// A wall or a car makes it as limp as a fall does: its centre of mass lies below the ground, and would
/// keep a crashed bike standing.
void BikeController::crash() {
    if (ismultiplayer)
        return nollaa(); // the rider stays on, and the score starts again
    m_body->setDrag(kCrashedDrag);
    m_body->setAngularDrag(kCrashedAngularDrag);
    CoM.setLocalPosition({0, CoMWhenCrahsed, 0});
    applyCentre();
    cameraa.get<BikeCamera>().ready = false;
    if (std::exchange(crashed, true))
        return;
    find("gamemenu").setLocalPosition({}).child(0).setActive(false); // there is no ride left to resume
    warnOfSteepness(false);
    endEndlessRun(world());
}

/// A wall, a fence or a river: a fall offline, and in a room a stop, or a swim back to the start.
void BikeController::hitObstacle(Object obstacle) {
    if (ismultiplayer && obstacle.name() == "River")
        object().setPose({find("spawnplace").position(), object().rotation()});
    crash();
}

void BikeController::onTriggerEnter(Object other) {
    if (!ready)
        return;
    if (other.name() == "este")
        hitObstacle(other);
    if (other.tag() == "ramppipiste")
        pay(kRampPointCoins, kRampPointCoins);
    else if (other.tag() == "hiddenitem")
        other.send("koskee");
}

void BikeController::onDestroy() {
    if (!canvas)
        return;
    warnOfSteepness(false);
    warnOfSpeed(false);
}

} // namespace kickstand
