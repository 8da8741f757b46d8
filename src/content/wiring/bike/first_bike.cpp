/*
 * Turns a finished model into a bike that BikeControl can ride. The model's top speed, or the
 * stored one if that is higher, is blended into a Tuning, which supplies the yaw inertia, wheelie
 * rate, stiffness and gears. The body goes on first, then the flames and sounds, and then the
 * BikeControl, whose settings point back into the same rig. A bike without two rear wheels also
 * gets a Toppler, which watches the control's crash flag. Skid marks are a scene object of their
 * own, apart from the bike.
 */
#include "content/wiring/bike/first_bike.h"

#include "content/models/bike/bike_model.h"
#include "content/models/bike/catalogue.h"
#include "content/sounds/effects.h"
#include "content/sounds/sound_objects.h"
#include "platform/core/scene.h"
#include "platform/kit/mesh_kit.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "riding/first_bike/engine_sound.h"
#include "riding/skid_marks.h"
#include "shared/keys.h"
#include "shared/layers.h"

namespace kickstand {

namespace {

// BikeControl pushes and brakes with fixed forces, and these are what make a bike of them. Much lighter, and
// a coasting bike never stops.
constexpr float kMass = 2000;
// The same for every bike; the yaw inertia comes from the tuning instead.
constexpr float kPitchAndRollInertia = 8000;
constexpr float kWheelMass = 200;

constexpr float kHullRadius = 0.24f;
// The gap under the hull's lowest point, whatever the hull's radius.
constexpr float kHullClearance = 0.36f;
constexpr float kFullLean = 38; ///< Degrees.

/// How a bike of some top speed is set up. Others are blended from the two nearest.
struct Tuning {
    // The speed that a row stands for, and the coordinate along which tuningFor() blends.
    float topSpeed;
    float stiffness;
    float yawInertia;
    float wheelieRate;
    // A float so that it blends like the rest; tuningFor() rounds it to a whole number.
    float gearCount;

    /// Ratios for each metre of wheel radius, so that any wheel gives the same revs at the same speed.
    float firstGear, topGear;
};

// Rows must rise in top speed, since tuningFor() picks a neighbouring pair by comparing with the
// middle one.
constexpr Tuning kTunings[] = {
    {60, 3.2f, 1000, 12, 4, 42, 15.2f},    // a moped
    {130, 3.4f, 1000, 17, 5, 29, 7.7f},    // a supermoto
    {280, 3.8f, 1300, 20, 6, 17.2f, 3.8f}, // a superbike
};

Tuning tuningFor(float topSpeed) {
    // Below 130 the first pair is blended, and from 130 up the second. At 205 the share is a half,
    // which gives a stiffness of 3.6, and 5.5 gears that round to 6.
    const int slower = topSpeed < kTunings[1].topSpeed ? 0 : 1;
    const Tuning &low = kTunings[slower], &high = kTunings[slower + 1];
    const float share = inverseLerp(low.topSpeed, high.topSpeed, topSpeed);
    const auto blend = [&](float Tuning::*value) { return lerp(low.*value, high.*value, share); };
    // Top gear is blended as ratio times speed, so that the revs at top speed stay between those
    // of the two neighbours. At 205 that product is 1032.5, halfway from 1001 to 1064, and the
    // ratio 5.04. Blending the ratios themselves would give 5.75 and a product of about 1179, more
    // revs than either neighbour has.
    return {.topSpeed = topSpeed,
            .stiffness = blend(&Tuning::stiffness),
            .yawInertia = blend(&Tuning::yawInertia),
            .wheelieRate = blend(&Tuning::wheelieRate),
            .gearCount = std::round(blend(&Tuning::gearCount)),
            .firstGear = blend(&Tuning::firstGear),
            .topGear = lerp(low.topGear * low.topSpeed, high.topGear * high.topSpeed, share) / topSpeed};
}

/// Reverse, and then equal steps from first to top.
std::vector<float> gearsFor(const Tuning& tuning, float wheelRadius) {
    constexpr float kReverseOverFirst = -0.7f;
    const float first = tuning.firstGear * wheelRadius;
    // Reverse takes index 0, so a forward gear's number is also its index.
    std::vector gears{first * kReverseOverFirst};
    // The steps are equal as ratios, not as differences. A moped on wheels of 0.3 metres gets
    // 12.6, 8.98, 6.40 and 4.56, after a reverse of -8.82. The gear count must be above one, or
    // the exponent divides by zero.
    for (float gear = 0; gear < tuning.gearCount; ++gear)
        gears.push_back(first * std::pow(tuning.topGear / tuning.firstGear, gear / (tuning.gearCount - 1)));
    return gears;
}

std::vector<HitGround> surfaces(Assets& assets) {
    // Hard surfaces share their sounds and colour and differ by tag alone.
    const auto hard = [&](const char* tag) {
        return HitGround{tag, false, effectClip(assets, Effect::SkidStreet),
                         effectClip(assets, Effect::RollStreet), Color::hex(0xf2f0ec, 0.36f)};
    };
    return {hard("Street"),
            hard("ramp"),
            {"Grass", true, effectClip(assets, Effect::SkidDirt), effectClip(assets, Effect::RollDirt),
             Color::hex(0xb09a6c, 0.35f)}};
}

Template wheelDust() {
    // Emission starts switched off, so a new copy shows nothing until something turns it on. The
    // puffs swell fourfold while they rise and slow down.
    return {"wheel dust", [](Object root) {
                root.add<ParticleSystem>(ParticleSettings{.emitting = false,
                                                          .rate = 40,
                                                          .lifetime = 1,
                                                          .speed = 1.6f,
                                                          .spread = 180,
                                                          .radius = 0.1f,
                                                          .acceleration = {0, 4, 0},
                                                          .drag = 2,
                                                          .startSize = 0.55f,
                                                          .endSize = 2.2f});
            }};
}

void addFlames(const BikeRig& rig) {
    // The particles live in the bike's own space, so the flame keeps its shape at speed and does
    // not trail behind.
    const ParticleSettings flame{.rate = 160,
                                 .lifetime = 0.2f,
                                 .speed = 7,
                                 .spread = 9,
                                 .worldSpace = false,
                                 .startSize = 0.26f,
                                 .endSize = 0.16f,
                                 .startColor = Color::hex(0x2a6cff),
                                 .endTint = Color::hex(0xff70c0),
                                 .blending = Blending::Additive};
    const Object components = rig.mainBody2.addChild("Components").setPose(rig.exhaustOutlet.pose());
    // Two empty children hold the first places and make the flame the third child; adding or
    // dropping one would shift its index.
    components.addChild("Spacer");
    components.addChild("Spacer");
    components.addChild("Nitro flame").setActive(false).add<ParticleSystem>(flame);

    // A copy of the flame cut down to one burst: a tenth of a second at 160 a second is about 16
    // particles.
    ParticleSettings backfire = flame;
    backfire.loops = false;
    backfire.duration = 0.1f;
    backfire.spread = 14;
    backfire.startSize = 0.28f;
    backfire.startColor = Color::hex(0xffc451);
    backfire.endTint = Color::hex(0xff4a18);
    rig.exhaustOutlet.addChild("Backfire").setActive(false).add<ParticleSystem>(backfire);
}

/// The hull clears kerbs and the feet of ramps, and the wheels' own colliders wait for a fall.
void addBody(const BikeRig& rig, const Tuning& tuning) {
    // While yaw and roll are frozen, a knock can pitch the bike but not turn it or tip it over.
    rig.root.setLayer(kBikeLayer)
        .add<Rigidbody>(
            RigidbodySettings{.mass = kMass,
                              .inertia = Vec3(kPitchAndRollInertia, tuning.yawInertia, kPitchAndRollInertia),
                              .centreOfMass = Vec3(),
                              .drag = 0.02f,
                              .constraints = Freeze::RotationY | Freeze::RotationZ});
    // A wide rear track fattens the hull, and the centre rises with the radius to keep the
    // clearance. A track of 0.8 gives a radius of 0.44, a centre at 0.8 and an underside still at
    // 0.36.
    const float radius = kHullRadius + rig.rearTrack / 4;
    rig.root.add<CapsuleCollider>(CapsuleColliderSettings{.radius = radius,
                                                          .height = rig.wheelbase + 2 * rig.wheelRadius,
                                                          .axis = CapsuleAxis::Z,
                                                          .centre = {0, kHullClearance + radius, 0}});

    // Adding the track lets one disc span both rear wheels where there are two. The quarter turn
    // lays the cylinder's axis along the axle, and front and back share the mesh.
    const float width = rig.tyreWidth + rig.rearTrack;
    const MeshPtr disc = std::make_shared<Mesh>(cylinder(rig.wheelRadius, width).rotate({0, 0, 90}));
    for (Object wheel : {rig.wheelFront, rig.wheelBack})
        wheel.setLayer(kBikeLayer).add<MeshCollider>(MeshColliderSettings{disc}).setEnabled(false);
}

/// Lays a riderless bike on its side. With its centre of mass on the ground it would never fall by itself.
class Toppler : public Behaviour {
public:
    explicit Toppler(BikeControl& bike) : bike_(bike) {}

    void fixedUpdate() override {
        constexpr float kFallRate = 3;   // radians a second
        // This cosine belongs to a lean of about 66 degrees. Beyond it the push stops and gravity
        // finishes the fall.
        constexpr float kLyingAt = 0.4f; // the cosine of the lean
        // The sign is noted at every step before the crash, and the last one decides the side to
        // fall to. Zero counts as positive.
        if (!bike_->crash) {
            side_ = bike_->MotorRotation < 0 ? -1 : 1;
        } else if (object().up().y > kLyingAt) {
            Rigidbody& body = object().get<Rigidbody>();
            const Vec3 spin = body.angularVelocity(), along = object().forward();
            // Replaces just the roll part of the spin and keeps the rest. The dot product is the
            // present roll rate, so a body rolling at 1 with a target of 3 gains 2.
            body.setAngularVelocity(spin + along * (side_ * kFallRate - dot(spin, along)));
        }
    }

private:
    Ref<BikeControl> bike_;
    float side_ = 1;
};

} // namespace

void fitFirstBike(const BikeRig& rig, const BikeModel& model) {
    World& world = rig.root.world();

    // Upgrades raise the top speed, and the gears must reach it.
    const Tuning tuning = tuningFor(float(std::max(model.speed, world.prefs().getInt(keys::statSpeed))));
    addBody(rig, tuning);
    addFlames(rig);
    // The sounds are told the highest pitch they will need: that of full revs, or the cap if it is
    // lower.
    const EnginePitch pitch = EnginePitch::of(model.number);
    addBikeSounds(rig.mainBody2, engineVoiceNamed(model.voice), std::min(pitch.at(1), pitch.cap));

    BikeControl& bike = rig.root.add<BikeControl>();
    // Full steering times maxTurn gives the lean. From a top speed of 100 up, 30 times 1.267 is
    // kFullLean; slower bikes divide by less, down to 0.75, so one of 60 gets 1.689 and about 51
    // degrees.
    constexpr float kSteerAngle = 30;
    bike.bikeSetting = {.hitGround = surfaces(world.assets()),
                        .MainBody = rig.mainBody,
                        .MainBody2 = rig.mainBody2,
                        .bikeSteer = rig.steer,
                        .maxWheelie = 110,
                        .speedWheelie = tuning.wheelieRate,
                        .speedWheelie2 = 10,
                        .springs = 80000,
                        .brakePower = 3000,
                        .shiftCentre = {0, 0.1f, 0},
                        .maxSteerAngle = kSteerAngle,
                        .maxTurn = kFullLean / kSteerAngle / clamp(tuning.topSpeed / 100, 0.75f, 1),
                        .stiffness = tuning.stiffness,
                        .automaticGear = world.prefs().getInt(keys::expertMode) != 1,
                        .gears = gearsFor(tuning, rig.wheelRadius),
                        .LimitBackwardSpeed = 15};
    bike.bikeWheels = {.wheels = {rig.wheelFront, rig.wheelBack, rig.axleFront, rig.axleBack},
                       .setting = {.Radius = rig.wheelRadius, .Weight = kWheelMass, .Distance = 0.3f}};
    bike.bikeParticles.brakeParticlePrefab = wheelDust();
    // A bike with two rear wheels gets no push, so its fall is left to the physics.
    if (!hasTwoRearWheels(model.number))
        rig.root.add<Toppler>(bike);
}

void addSkidMarks(Scene& scene) {
    const auto rubber = scene.world().assets().get("skid rubber", [] {
        return Material{.name = "skid rubber",
                        .color = colors::white.withAlpha(0.55f),
                        .shading = Shading::Unlit,
                        .blending = Blending::Alpha,
                        .twoSided = true,
                        .decal = true};
    });
    // The mesh starts empty, so nothing shows until strips are written into it.
    const Object marks = scene.create("Skidmarks");
    marks.add<MeshRenderer>(std::make_shared<Mesh>(), rubber).castsShadow = false;
    Skidmarks& strips = marks.add<Skidmarks>();
    strips.markWidth = 0.16f;
    strips.darkness = 8; // a tidy drift slips by only a tenth or two
}

} // namespace kickstand
