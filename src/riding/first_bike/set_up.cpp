// What a BikeControl does as its bike is made, and as the ride starts.
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "riding/bike_control.h"
#include "riding/camera/bike_camera.h"
#include "riding/camera/gyro.h"
#include "riding/ride_rules.h"
#include "riding/room_ride.h"
#include "riding/skid_marks.h"
#include "riding/sound/sound_player.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/scenes.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

constexpr float kArmingDelay = 1;
constexpr float kDamper = 5000;
constexpr float kTargetPosition = 0.9f;
constexpr int kBarStepsPerStage = 100;
constexpr Vec3 kOffScreen{9999, 0, 0};

/// The levels go round the courses four times, with more lava each time.
constexpr int kCourseCount = 25;
// Round 0 has no lava, round 1 has blocks 1 and 2, and round 2 has blocks 1 to 4.
constexpr int kLavaBlocksPerRound = 2;
constexpr int kAllLavaRound = 3;

/// An early version could save wheelie records that nobody had ridden. They are struck out once.
void repairWheelieRecord(Prefs& prefs) {
    constexpr std::string_view kRepairedKey = "bug11";
    constexpr float kLongestBelievable = 10000;
    if (prefs.has(kRepairedKey))
        return;
    // The mark is set before the record is looked at, so the check runs once even when there was
    // nothing to strike out.
    prefs.setInt(kRepairedKey, 1);
    if (prefs.getFloat(keys::wheelieRecord) > kLongestBelievable)
        prefs.setFloat(keys::wheelieRecord, 1);
}

} // namespace

void BikeControl::awake() {
    bindSoundsAndFlames();
    if (bikeSetting.automaticGear)
        NeutralGear = false;
    myRigidbody = object().get<Rigidbody>();
    // The rest rotation has to be saved before easeSteering() first turns the handlebar, since
    // that method multiplies onto it.
    if (bikeSetting.bikeSteer)
        SteerRotation = bikeSetting.bikeSteer.localRotation();

    const ConnectWheel& parts = bikeWheels.wheels;
    // The front wheel steers and does not drive; the back wheel drives and has no steering angle.
    wheels = {SetWheelComponent(parts.wheelFront, parts.AxleFront, false, bikeSetting.maxSteerAngle),
              SetWheelComponent(parts.wheelBack, parts.AxleBack, true, 0)};
    // This has to be known before start() runs laskearvoo(), which looks up the bought parts by
    // model.
    mopo = storedModel(prefs());
}

void BikeControl::bindSoundsAndFlames() {
    // Among the bike's own parts, since other bikes in the scene have parts of the same names.
    const auto source = [&](std::string_view name) { return &object().descendant(name).get<AudioSource>(); };
    // Designated initialisers must follow the order in which BikeSounds declares its members.
    bikeSounds = {.IdleEngine = source("Idle"),
                  .LowEngine = source("Low"),
                  .HighEngine = source("High"),
                  .lowCrash = source("LowCrashSound"),
                  .nitro = source("NitroSound"),
                  .switchGear = source("SwitchhGear")};
    // The flame is found by its place among the children of "Components", so reordering them in
    // the template binds another object.
    bikeParticles.shiftParticle2 = object().descendant("Components").child(2).get<ParticleSystem>();
    tuli = object().descendant("tuli");
}

WheelComponent BikeControl::SetWheelComponent(Object wheel, Object axle, bool drive, float maxSteer) {
    // The hub is taken in the bike's own space and its sideways part is dropped below, which puts
    // both colliders on the centre line however the wheel is modelled.
    const Vec3 hub = object().inverseTransformPoint(wheel.position());
    const WheelSetting& setting = bikeWheels.setting;
    // The collider sits on a new child of the bike, apart from the visible wheel. It can therefore
    // stay on the ground while the visible body pitches and leans.
    WheelCollider& collider = object()
                                  .addChild(wheel.name() + "WheelCollider", {0, hub.y, hub.z})
                                  .add<WheelCollider>(WheelColliderSettings{
                                      .radius = setting.Radius,
                                      .mass = setting.Weight,
                                      .suspensionDistance = setting.Distance,
                                      .suspension = {.spring = bikeSetting.springs,
                                                     .damper = kDamper,
                                                     .targetPosition = kTargetPosition},
                                      .forwardFriction = {.extremumSlip = 0.4f,
                                                          .asymptoteSlip = 0.8f,
                                                          .asymptoteValue = 0.5f,
                                                          .stiffness = bikeSetting.stiffness},
                                      .sidewaysFriction = {.extremumSlip = 0.2f,
                                                           .asymptoteSlip = 0.5f,
                                                           .asymptoteValue = 0.75f,
                                                           .stiffness = bikeSetting.stiffness}});
    // The axle's present local position becomes its rest height, from which the suspension travel
    // is later measured, so this must run before anything moves the axle.
    return {.wheel = wheel,
            .axle = axle,
            .collider = collider,
            .startPos = axle.localPosition(),
            .maxSteer = maxSteer,
            .drive = drive};
}

void BikeControl::start() {
    if (sceneIndex() == SceneIndex::Course)
        buildCourse();
    // keepRecord() writes only longer distances, so an impossible record left in place would block
    // real ones.
    repairWheelieRecord(prefs());
    iswheelietrack = sceneIndex() == SceneIndex::WheelieTrack;
    isdriftingtrack = sceneIndex() == SceneIndex::DriftTrack;
    if (sceneIndex() == SceneIndex::TrafficRoad)
        object().setTag("Player");

    // The scene's objects must be bound before laskearvoo(), which may colour the wheelie bar's
    // gauge through `rautasliderimage`.
    bindScene();
    // The method is named by a string, so renaming findparts2() means changing this too.
    send("findparts2");
    prefs().setInt("playedthegame", 1);
    laskearvoo();
    // In a room the camera is handed this bike as its target; elsewhere it is sent a message
    // instead.
    if (ridesInRoom(*this)) {
        BikeCamera& camera = find<BikeCamera>("Main Camera");
        camera.target = object();
        camera.newtargetONLINE();
    } else {
        find("Main Camera").send("findparts");
    }
}

void BikeControl::buildCourse() {
    haasterata = storedIndex(prefs(), keys::courseLevel, kCourseLevelCount);
    // Level 60 uses course 60 % 25 = 10 in round 60 / 25 = 2, so blocks 1 to 4 become lava. The
    // course is created before the lava search, so objects that come with it can be found.
    instantiate(joined("haasterata", haasterata % kCourseCount), {.rotation = find("Canvas").rotation()});

    const int round = haasterata / kCourseCount;
    std::vector<Object> lava;
    if (round == kAllLavaRound)
        lava = findTagged("Street");
    else
        for (int block = 1; block <= round * kLavaBlocksPerRound; ++block)
            lava.push_back(find(joined("palikka", block)));
    // The tag is what makes the ground burn, as rollOn() tests it; the material changes only the
    // look.
    for (Object ground : lava)
        ground.setTag("lava").get<MeshRenderer>().setMaterial(
            find<class bikespawn>("bikespawn").lavamaterial);
}

void BikeControl::bindScene() {
    maa = prefs().getInt(keys::ride);
    shadow = prefs().getInt(keys::graphicsLevel);
    fastestspeed = prefs().getInt(keys::wheelieTopSpeed);

    // The word `class` is needed because members named `sound1` and `bikespawn` hide the types of
    // the same names.
    sound1 = find<class sound1>("sound1");
    bikespawn = find<class bikespawn>("bikespawn");
    cameraa = find<gyro>("Main Camera");
    // The lap score may be absent, so it is looked up with tryFind. endDrift() uses it on the
    // drift track only.
    driftmaalia = tryFind<ScoreLap>("driftmaali");
    currentwheelie = find<Text>("current wheelie");
    wheelieslider = find<Slider>("wheelieslider");
    rautasliderimage = find<Image>("Fillrauta");
    nosmaaralaskuri = find<Image>("Fill Image");
    tachometer = find("Tachometer");

    // A restart in place brings new wheels, and finds the gauges as the last bike left them.
    nosmaaralaskuri->fillAmount = 1;
    currentwheelie->setText("");
    if (auto* marks = tryFind<Skidmarks>("Skidmarks"))
        marks->skidmake = false;
}

void BikeControl::laskearvoo() {
    sliderison = prefs().getInt(keys::throttleIsSlider) == 1;
    speedarvo = prefs().getInt(keys::statSpeed);
    acc = prefs().getInt(keys::statAcceleration);
    wheeliearvo = prefs().getInt(keys::statWheelie);
    grip = prefs().getInt(keys::statGrip);
    // The acceleration stat replaces both of the template's torque factors, so lifting the front
    // no longer has one of its own.
    bikeSetting.bikePower = bikeSetting.shiftPower = float(acc);
    bikeSetting.LimitForwardSpeed = float(speedarvo);

    const auto stage = [&](PartSlot slot) { return storedPartStage(prefs(), slot, mopo); };
    boughtcdi = stage(PartSlot::Cdi);
    // The brake stage is at least 1, even when no disc has been bought.
    jarruteho = std::max(stage(PartSlot::Disc), 1);
    nospotku = stage(PartSlot::Nos);
    if (nospotku == 0)
        putAwayNitroButton();
    // Each stage buys 100 units and wearWheelieBar() takes one a call, so stage 2 starts at 200.
    // Without a bar the gauge is left uncoloured.
    keulintaraudankunto = stage(PartSlot::WheelieBar) * kBarStepsPerStage;
    if (keulintaraudankunto > 0)
        showWheelieBar();
}

void BikeControl::putAwayNitroButton() {
    const Object button = find("nitrobutton");
    // The present position is saved as home, so this must run while the button is still in its
    // place.
    nitroButton_ = {button, button.localPosition()};
    button.setPosition(kOffScreen);
    for (int glow : {1, 2})
        button.child(glow).setActive(false);
}

void BikeControl::onDestroy() {
    // The order matters: putting the button away saves its home and moves it off screen, and the
    // lines below then bring it back for the next bike.
    if (nos)
        putAwayNitroButton(); // which also puts out its glow
    // The object is empty if the button was never put away, and then there is nothing to restore.
    if (nitroButton_.object)
        nitroButton_.object.setLocalPosition(nitroButton_.home);
}

Sequence BikeControl::findparts2() {
    // For this first second the body keeps its constraints, the rear axle is not seated under
    // MainBody and the wheelie bar does not wear. Setting `ready` enables the last two, and
    // clearing the constraints frees the body.
    co_await wait(kArmingDelay);
    bikeSounds.lowCrash->volume = 1;
    ready = alko = true;
    myRigidbody->setConstraints(Freeze::None);
}

} // namespace kickstand
