/*
 * Makes a motocross or mini bike rideable with a BikeController. fitSecondBike() picks the
 * family's Tuning, builds the body, the hull and an inactive wreck, and then gives the controller
 * two wheel colliders, moving parts of the rig and a centre of mass hung from a datum point.
 * Sound, marks and dust follow, and last come the helpers for pose and wreck, which need the
 * controller. Tuning measures from the ground and the axles, and addController() turns that into
 * offsets from the datum. Riding also needs the scene's gameScenario, which holds the control hub
 * and the speedometer.
 */
#include "content/wiring/bike/second_bike.h"

#include "content/models/bike/catalogue.h"
#include "content/models/rider/bike_rider.h"
#include "content/sounds/effects.h"
#include "content/sounds/engines.h"
#include "content/wiring/bike/second_bike_helpers.h"
#include "platform/core/scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/world.h"
#include "riding/second_bike/bike_controller.h"
#include "riding/second_bike/control_hub.h"
#include "riding/second_bike/feedback.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

/// How a family of bikes is set up. Heights are metres above the ground.
struct Tuning {
    float mass;
    Vec3 inertia;
    // The height of the point that the centre of mass hangs from.
    float datumHeight;
    // Measured back from the front axle.
    float datumBehindAxle;
    float centreHeight; ///< Below the ground, or the bike would fall over.
    float wheelieCentreHeight = 0, wheelieCentreBehindAxle = 0; ///< Only a mini bike is told these.
    // Measured back from the datum, not from an axle.
    float centreBehindDatum;
    float airResistance;
    float hullClearance;
    // The radius is left out here, and addWheel() takes it from the rig.
    WheelColliderSettings wheel;
    // Points of the controller's wheelbarRestrictCurve. The second figure falls as the first
    // rises, from 32 at 0 to 3 or less at 120.
    std::vector<Vec2> steering;
};

/// The jump of every motocross bike but this one is little more than half as strong, so they are built light
/// enough to clear a metre.
constexpr int kHighJumper = 9;
constexpr float kLightMotocross = 390;

constexpr FrictionCurve kSidewaysGrip{0.15f, 1.2f, 0.5f, 1};

// This mass is the one that kHighJumper keeps; fitSecondBike() lowers it for the other motocross
// bikes.
Tuning motocrossTuning() {
    return {.mass = 500,
            .inertia = {220, 130, 125},
            .datumHeight = 0.88f,
            .datumBehindAxle = 0.25f,
            .centreHeight = -0.24f,
            .centreBehindDatum = 0.45f,
            .airResistance = 1.5f,
            .hullClearance = 0.45f,
            .wheel = {.mass = 20,
                      .suspensionDistance = 0.3f,
                      .suspension = {15000, 2500, 0.5f},
                      .forwardFriction = {0.2f, 1.5f, 0.8f, 1.1f},
                      .sidewaysFriction = kSidewaysGrip,
                      .spinDamping = 0.5f,
                      .maxSpin = 120},
            .steering = {{0, 32}, {20, 18}, {50, 5}, {80, 2.8f}, {120, 1.8f}}};
}

Tuning miniTuning() {
    return {.mass = 360,
            .inertia = {110, 110, 75},
            .datumHeight = 0.6f,
            .datumBehindAxle = 0.2f,
            .centreHeight = -0.35f,
            .wheelieCentreHeight = 0.21f,
            .wheelieCentreBehindAxle = 0.33f,
            .centreBehindDatum = 0.35f,
            .airResistance = 2,
            .hullClearance = 0.34f,
            .wheel = {.mass = 15,
                      .suspensionDistance = 0.5f,
                      .suspension = {15000, 2000, 0.7f},
                      .forwardFriction = {0.2f, 1.1f, 0.8f, 0.85f},
                      .sidewaysFriction = kSidewaysGrip,
                      .spinDamping = 0.3f,
                      .maxSpin = 120},
            .steering = {{0, 32}, {20, 18}, {50, 7}, {80, 4.5f}, {120, 3}}};
}

/// Five gears in equal steps, of which the last is near the top of the revs at the top speed.
std::vector<float> gearsFor(const BikeRig& rig, const BikeModel& model) {
    constexpr float kRevsAtTopSpeed = 8200, kStep = 1.34f;
    constexpr float kMiniGearing = 5; // its engine counts a fifth of the wheel's turns
    // Kilometres an hour become metres a second, then radians a second, then turns a minute. A
    // speed of 100 on wheels of 0.3 metres gives about 884, and so a last gear of 9.27. The speed
    // must be above zero, or the ratio has no finite value.
    const float wheelRpm = float(model.speed) / 3.6f / rig.wheelRadius * 30 / kPi;
    // Five times the ratio makes up for the mini engine's low count, so the same figures would
    // give it 46.4.
    std::vector gears{kRevsAtTopSpeed / wheelRpm * (model.family == BikeFamily::Mini ? kMiniGearing : 1)};
    // Each lower gear goes in ahead of the one it is worked out from, which leaves first gear at
    // index 0. The example ends as 29.9, 22.3, 16.7, 12.4 and 9.27.
    while (gears.size() < 5)
        gears.insert(gears.begin(), gears.front() * kStep);
    return gears;
}

// The settings arrive by value, so filling in the radius does not touch the tuning that both
// wheels share.
WheelCollider& addWheel(const BikeRig& rig, std::string_view name, float z, WheelColliderSettings wheel) {
    wheel.radius = rig.wheelRadius;
    // How far the spring's target lies below the anchor. Raising the anchor by as much puts the
    // hub one radius above the ground, so the tyre just touches when the spring is at its target.
    const float sag = wheel.suspensionDistance * (1 - wheel.suspension.targetPosition);
    const Object anchor = rig.root.addChild(name, {0, wheel.radius + sag, z});
    anchor.addChild("hub", {0, -sag, 0});
    return anchor.add<WheelCollider>(wheel);
}

/// A hull that clears the feet of ramps, and a ball for the rider, on which a short flip bounces.
void addBody(const BikeRig& rig, const Tuning& tuning) {
    constexpr float kHullRadius = 0.2f, kRiderRadius = 0.25f;
    rig.root.setLayer(kBikeLayer)
        .add<Rigidbody>(
            RigidbodySettings{.mass = tuning.mass, .inertia = tuning.inertia, .centreOfMass = Vec3()});
    // Without friction the hull slides off what it touches. It ends half a wheel radius beyond
    // each axle, inside the outline of the tyres.
    rig.root.add<CapsuleCollider>(
        CapsuleColliderSettings{.radius = kHullRadius,
                                .height = rig.wheelbase + rig.wheelRadius,
                                .axis = CapsuleAxis::Z,
                                .centre = {0, tuning.hullClearance + kHullRadius, 0},
                                .friction = 0});
    rig.root.addChild("rider's ball", rig.seat + Vec3(0, 0.5f, 0.15f))
        .setLayer(kBikeLayer)
        .add<SphereCollider>(SphereColliderSettings{.radius = kRiderRadius, .friction = 0});

    // A fallen bike lies on its wheels and its bars.
    const Object wreck = rig.root.addChild("wreck").setLayer(kBikeLayer).setActive(false);
    // A tenth smaller than the tyre but centred at the same height, so an upright disc stays clear
    // of the ground.
    const MeshPtr disc =
        std::make_shared<Mesh>(cylinder(rig.wheelRadius * 0.9f, rig.tyreWidth).rotate({0, 0, 90}));
    // Unlike the hull, the wreck's shapes have friction, which brings a sliding bike to rest.
    for (const float end : {-0.5f, 0.5f})
        wreck.addChild("wheel", {0, rig.wheelRadius, end * rig.wheelbase})
            .setLayer(kBikeLayer)
            .add<MeshCollider>(MeshColliderSettings{.mesh = disc, .friction = 1});
    // One grip measures the whole bar, as twice its distance from the middle: 0.35 gives a box 0.7
    // wide. It must lie on the positive side of x, or the size turns negative.
    const Vec3 grip = rig.root.inverseTransformPoint(rig.rightHand.position());
    wreck.add<BoxCollider>(
        BoxColliderSettings{.size = {2 * grip.x, 0.1f, 0.1f}, .centre = {0, grip.y, grip.z}, .friction = 1});
}

BikeController& addController(const BikeRig& rig, const BikeModel& model, const Tuning& tuning) {
    constexpr float kLoopsOverAt = 360 - 71; // a degree or two more, and the tyre no longer finds the ground
    const float front = rig.wheelbase / 2;
    const Vec3 datum{0, tuning.datumHeight, front - tuning.datumBehindAxle};
    // CoM is a child of the datum, so the datum's height is taken off again. For a motocross bike,
    // -0.24 less 0.88 is -1.12, which puts the centre 0.24 below the ground.
    const Vec3 centre{0, tuning.centreHeight - datum.y, -tuning.centreBehindDatum};
    // testiarvo1 and testiarvo2 place the wheelie centre, also from the datum. On a mini with a
    // wheelbase of 1 metre the datum is at z 0.3, so they are 0.21 - 0.6 = -0.39 and -0.5 - 0.33 -
    // 0.3 = -1.13, which is 0.33 behind the rear axle.
    return rig.root.add<BikeController>(
        BikeControllerSettings{.coll_frontWheel = addWheel(rig, "coll_front_wheel", front, tuning.wheel),
                               .coll_rearWheel = addWheel(rig, "coll_rear_wheel", -front, tuning.wheel),
                               .rearPendulumn = rig.swingarm,
                               .suspensionFront_down = rig.axleFront,
                               .steeringWheel = rig.root.addChild("steering"),
                               .CoM = rig.root.addChild("datum", datum).addChild("CoM", centre),
                               .oikeekasi = rig.root.addChild("throttle hand"),
                               .GearRatio = gearsFor(rig, model),
                               .airRes = tuning.airResistance,
                               .maxspeed = model.speed,
                               .maxwheeliespeed = model.maxWheelieSpeed,
                               .normalCoM = centre.y,
                               .tmpMassShift = centre.z,
                               .CoMWhenCrahsed = -0.2f,
                               .testiarvo1 = tuning.wheelieCentreHeight - datum.y,
                               .testiarvo2 = -front - tuning.wheelieCentreBehindAxle - datum.z,
                               .crashAngle04 = kLoopsOverAt,
                               .wheelbarRestrictCurve = tuning.steering});
}

void addSound(Object bike, const BikeModel& model) {
    constexpr float kMotocrossTopPitch = 1.3f;
    Assets& assets = bike.world().assets();
    const bool motocross = model.family == BikeFamily::Motocross;
    const EngineClips engine =
        engineClips(assets, engineVoiceNamed(model.voice), motocross ? kMotocrossTopPitch : 1);
    // The looping source is set up without a clip; the clips go to the BikeAudio beside it.
    bike.add<AudioSource>(AudioSourceSettings{.loop = true, .falloff = Falloff{}});
    bike.add<BikeAudio>(BikeAudioSettings{.engineStartSound = engine.start,
                                          .gearingSound = effectClip(assets, Effect::GearChange),
                                          .IdleRPM = engine.idle,
                                          .highRPM = engine.high,
                                          .skid = effectClip(assets, Effect::SkidStreet),
                                          .skidmuta = effectClip(assets, Effect::SkidDirt),
                                          .ismotocross = motocross});
    // A source of its own lets the crash be heard without taking over the looping one.
    bike.addChild("CrashSound")
        .add<AudioSource>(AudioSourceSettings{.clip = effectClip(assets, Effect::Crash)});
}

Template skidMark(const char* name, Color color) {
    // Name and colour are captured by value because the template outlives this call. The name is
    // kept as a bare pointer, so it must be a literal or live as long.
    return {name, [=](Object root) {
                Assets& assets = root.world().assets();
                // Both kinds of mark ask for the patch by the same name and so share it, while
                // each has a material under its own name because the colours differ.
                const MeshPtr patch = assets.get("skid patch", [] { return plane({0.13f, 0.42f}); });
                auto& mark = root.add<MeshRenderer>(patch, assets.get(name, [&] {
                    return Material{.name = name,
                                    .color = color,
                                    .shading = Shading::Unlit,
                                    .blending = Blending::Alpha,
                                    .decal = true};
                }));
                mark.castsShadow = false;
                mark.drawDistance = 20;
                auto& life = root.add<SkidMarksDestr>();
                // Spreads the fade over the mark's life at sixty steps a second. An alpha of 0.4
                // with a destoryThisTime of 5 would lose 0.4 / 300, about 0.0013, at each step.
                life.alphaFade = color.a / (60 * float(life.destoryThisTime));
            }};
}

void addDustAndMarks(const BikeRig& rig) {
    BikeSkid& skid = rig.root.add<BikeSkid>();
    skid.skidMarkDecal = skidMark("tarmac mark", colors::black.withAlpha(0.4f));
    skid.skidMarkDecalmuta = skidMark("dirt mark", Color::hex(0x3b2a14, 0.45f));
    // Sits at the foot of the rear wheel and blows backwards, 35 degrees upwards. It stays still
    // until something plays it.
    skid.dust = rig.root.addChild("dust", {0, 0.1f, -rig.wheelbase / 2})
                    .setLocalEulerAngles({-35, 180, 0})
                    .add<ParticleSystem>(ParticleSettings{.playsAtStart = false,
                                                          .rate = 60,
                                                          .lifetime = 0.5f,
                                                          .speed = 2.5f,
                                                          .spread = 40,
                                                          .radius = 0.08f,
                                                          .drag = 2,
                                                          .startSize = 0.14f,
                                                          .endSize = 0.7f});
}

} // namespace

void fitSecondBike(const BikeRig& rig, const BikeModel& model) {
    Tuning tuning = model.family == BikeFamily::Mini ? miniTuning() : motocrossTuning();
    // Has to come before addBody(), which copies the mass into the Rigidbody.
    if (model.family == BikeFamily::Motocross && model.number != kHighJumper)
        tuning.mass = kLightMotocross;
    addBody(rig, tuning);
    // The wheel colliders are made in this call, so the Rigidbody that carries them must already
    // be on the root.
    BikeController& bike = addController(rig, model, tuning);
    addSound(rig.root, model);
    addDustAndMarks(rig);
    rig.root.add<SecondBikePoser>(rig, addBiker(rig), bike);
    rig.root.add<SecondBikeWreck>(bike);
    rig.root.add<SecondBikeScreen>();
}

// RiddenBikeController looks this object up by name when it is made, and later reads both
// behaviours from it, so it must be in the scene by then.
void addGameScenario(Scene& scene) {
    const Object scenario = scene.create("gameScenario");
    scenario.add<controlHub>();
    // The canvas has to be built first, because its tachoo is looked up here, once.
    scenario.add<SpeedoMeter>().tachoo = scene.find("Canvas").descendant("tachoo");
}

} // namespace kickstand
