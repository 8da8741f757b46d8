/*
 * Assembles a police car on a root object and drives it. The car model, lettering and lamps hang
 * from a child set back from the root, while the collider, agent, siren and behaviours are on the
 * root itself. On update, PoliceDriver reads the target from policecar and sets the agent's speed
 * and the switch of PoliceLights. Beacon makes the glow of a lamp follow its light.
 */
#include "content/models/vehicles/police_car.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/sounds/effects.h"
#include "modes/traffic/police.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/texture_kit.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "shared/layers.h"

namespace kickstand {
namespace {

constexpr CarKind kKind = CarKind::Estate;
constexpr Color kNavy = Color::hex(0x1646a8);
constexpr Color kRed = Color::hex(0xff2a2a), kBlue = Color::hex(0x2a6cff);
constexpr Vec3 kLightBar{0, 1.58f, -0.1f};
constexpr float kLampOffset = 0.33f;

/// The root is near the bumper: it catches a rider by coming within two metres, and must do so before it
/// touches him.
constexpr Vec3 kModelPlace{0, 0, -2};

constexpr float kPatrolSpeed = 10; // m/s

/// It chases at a share of the bike's top speed, so that any bike can get away and none by dawdling.
constexpr float kChaseShare = 0.75f;
// Caps the chase once a bike's top speed passes about 45 m/s, as 34 / 0.75 = 45.3.
constexpr float kFastestChase = 34;

/// An agent brakes for its destination. This keeps its foot down to the end.
constexpr float kOvershoot = 25;

// The numbers fit the body of kKind: its sides are at x = 0.9 and its nose at z = 2.35, so the
// blocks lie 8 mm outside and the bars begin just ahead of the nose. Another kind needs other
// numbers.
Shape livery() {
    constexpr float kSide = 0.908f, kLow = 0.47f, kHigh = 0.7f, kBlock = 0.37f;
    Shape side;
    for (int block = 0; block < 6; ++block) {
        // Six blocks start from z = -1.11 to 0.74. The upper edge is shifted 0.12 forward for the
        // slant, and a block ends where the next begins, so no paint shows between them.
        const float z = kBlock * float(block - 3);
        side.add(quad({kSide, kLow - 0.12f, z}, {kSide, kHigh, z + 0.12f}, {kSide, kHigh, z + 0.12f + kBlock},
                      {kSide, kLow - 0.12f, z + kBlock})
                     .paint(block % 2 ? Color::hex(0xf2e52a) : kNavy));
    }
    side.add(boxBetween({0.28f, 0.28f, 2.36f}, {0.34f, 0.8f, 2.46f}).paint(Color::hex(0x1b1d22)));
    return side.mirror()
        .add(boxBetween({-0.5f, 0.6f, 2.4f}, {0.5f, 0.66f, 2.47f}).paint(Color::hex(0x1b1d22)))
        .add(quad({-0.6f, 0.93f, 1.1f}, {-0.6f, 0.82f, 2.1f}, {0.6f, 0.82f, 2.1f}, {0.6f, 0.93f, 1.1f})
                 .paint(kNavy))
        .add(box({1.24f, 0.06f, 0.3f}).move(kLightBar - kUp * 0.06f).paint(Color::hex(0x1b1d22)))
        .add(box({0.52f, 0.12f, 0.26f}).move(kLightBar - kRight * kLampOffset).paint(kRed))
        .add(box({0.52f, 0.12f, 0.26f}).move(kLightBar + kRight * kLampOffset).paint(kBlue));
}

Texture lettering() {
    return Painter(256, 64, colors::white.withAlpha(0))
        .text("POLIISI", {128, 32}, {.size = 60, .maxWidth = 244})
        .finish();
}

/// A face under a peaked cap.
Texture face(bool angry) {
    // Later strokes cover earlier ones, so the cap goes on after the head. The smaller disc leaves
    // a white rim of 5 pixels. Here y grows upward: the angry brows fall towards the middle, and
    // the mouth is the top of a circle for a frown or the bottom of one for a smile.
    constexpr Color kInk = Color::hex(0x1b1d2a);
    Painter painter(128, 128, colors::white.withAlpha(0));
    painter.disc({64, 54}, 50, colors::white).disc({64, 54}, 45, Color::hex(angry ? 0xff5a40 : 0xffd24a));
    painter.polygon({{24, 82}, {10, 106}, {64, 124}, {118, 106}, {104, 82}}, kNavy)
        .rect({18, 76, 92, 12}, kInk, 6)
        .disc({64, 103}, 8, Color::hex(0xffd24a));
    for (float side : {-1.0f, 1.0f}) {
        painter.disc({64 + side * 17, 54}, 6, kInk);
        if (angry)
            painter.line({64 + side * 7, 59}, {64 + side * 30, 70}, 6, kInk);
    }
    if (angry)
        return painter.arc({64, 14}, 21, 6, -50, 50, kInk).finish();
    return painter.arc({64, 50}, 24, 6, 130, 230, kInk).finish();
}

/// Shows the glow on its object for as long as the light there is on.
class Beacon : public Behaviour {
public:
    // The sprite has no timing of its own, so whatever switches the light switches the glow as
    // well. Both must be on the same object as this behaviour.
    void lateUpdate() override { object().get<SpriteRenderer>().setEnabled(object().get<Light>().enabled()); }
};

/// Drives and signals as the car's errand demands.
class PoliceDriver : public Behaviour {
public:
    void update() override {
        const policecar& police = object().get<policecar>();
        // There is a quarry while policecar reports a target and that target has a BikeControl.
        // Otherwise the pointer is null and the car patrols.
        const BikeControl* quarry = police.onkokohdetta ? police.kohde.tryGet<BikeControl>() : nullptr;
        const bool attending = isAtAccident();
        object().get<PoliceLights>().activeLight = quarry || attending;

        NavAgent& agent = object().get<NavAgent>();
        // An accident comes before a chase: the car halts even with a quarry, though its lights
        // stay on.
        agent.speed = attending ? 0 : quarry ? chaseSpeed(*quarry) : kPatrolSpeed;
        // A negative distance puts the stopping point beyond the quarry. At a bike speed of 15 it
        // is -12.5, from 30 upward it is -25, and for a standing bike it is 0, so the car doesn't
        // run on past him.
        agent.stoppingDistance = quarry ? -kOvershoot * clamp01(quarry->speed / 30) : 0;
    }

private:
    static float chaseSpeed(const BikeControl& bike) {
        // A bike with a top speed of 40 m/s is chased at 30. This rests on its top speed and not
        // on its present one, so slowing down doesn't slow the car.
        return glm::min(kChaseShare * float(bike.speedarvo) / kSpeedScale, kFastestChase);
    }

    /// It pulls up by a fallen rider instead of driving over him.
    bool isAtAccident() const {
        constexpr float kPullsUpWithin = 14;
        // Looks the bike up by name, whether or not it is being chased. With no such bike the test
        // ends before `crash` is read. The distance counts from the root, near the bumper, and not
        // from the car's middle.
        const auto* bike = tryFind<BikeControl>("mopo");
        return bike && bike->crash &&
               distance(bike->object().position(), object().position()) < kPullsUpWithin;
    }
};

// Places the lamp a little above the middle of its coloured box and returns the light, so that
// PoliceLights can be given it. The sprite and the light share one object because Beacon reads
// both there.
Light& addLamp(Object model, float x, Color color) {
    const Object lamp = model.addChild("beacon", kLightBar + Vec3(x, 0.1f, 0));
    lamp.add<SpriteRenderer>(SpriteSettings{
        .color = color, .size = Vec2(3.2f), .facing = SpriteFacing::Camera, .blending = Blending::Additive});
    lamp.add<Beacon>();
    return lamp.add<Light>(
        LightSettings{.kind = LightKind::Point, .color = color, .intensity = 2, .range = 14});
}

void addLettering(Object model) {
    Assets& assets = model.world().assets();
    const auto onBonnet = [] {
        // Follows the slope of the navy bonnet panel about 1.2 cm above it: at z = 1.85 the panel
        // is at 0.8475 and the lettering at 0.86. If one is moved, the other must go along.
        return quad({0.52f, 0.86f, 1.85f}, {0.52f, 0.92f, 1.3f}, {-0.52f, 0.92f, 1.3f},
                    {-0.52f, 0.86f, 1.85f});
    };
    const auto ink = [&] {
        return Material{
            .texture = assets.get("police lettering", lettering), .blending = Blending::Alpha, .decal = true};
    };
    model.addChild("lettering")
        .add<MeshRenderer>(assets.get("police lettering", onBonnet), assets.get("police lettering", ink))
        .drawDistance = 40;
}

} // namespace

policecar& addPoliceCar(Object root) {
    Assets& assets = root.world().assets();
    const Object model = root.addChild("model", kModelPlace);
    addCarModel(model, {.kind = kKind,
                        .paint = Color::hex(0xf6f7f9),
                        .livery = livery,
                        .liveryName = "police",
                        .drawDistance = 300,
                        .wheelsTurnedRound = false});
    addLettering(model);

    const Vec3 size = carSize(kKind);
    root.setTag("AIVehicle").setLayer(kTrafficLayer).add<Rigidbody>(RigidbodySettings{.kinematic = true});
    // The box is shifted back with the model and raised by half its height, so it encloses the
    // visible car and rests on the ground. The nose is then 0.35 ahead of the root.
    root.add<BoxCollider>(BoxColliderSettings{.size = size, .centre = kModelPlace + kUp * (size.y / 2)});
    root.add<NavAgent>(NavAgentSettings{.speed = kPatrolSpeed, .acceleration = 7, .turnSpeed = 130});

    policecar& police = root.add<policecar>();
    // The wheels are taken from the model, so addCarModel must have run. The images below must
    // likewise be set before the mood sprite takes the calm one as its first texture.
    police.rengas = wheelsOf(model);
    police.normalimage = assets.get("calm police", [] { return face(false); });
    police.angryimage = assets.get("angry police", [] { return face(true); });
    root.addChild("mood", kModelPlace + kUp * 3.1f)
        .add<SpriteRenderer>(SpriteSettings{
            .texture = police.normalimage, .size = Vec2(1.5f), .facing = SpriteFacing::Camera});

    PoliceLights& lights = root.add<PoliceLights>();
    lights.activeLight = false;
    // The same offset places the red and blue boxes in the livery, so a light shines from the box
    // of its colour.
    lights.RedLights = {addLamp(model, -kLampOffset, kRed)};
    lights.BlueLights = {addLamp(model, kLampOffset, kBlue)};
    lights.policeAudioClips = {effectClip(assets, Effect::SirenWail), effectClip(assets, Effect::SirenYelp)};
    lights.policeAudioSource = root.add<AudioSource>(AudioSourceSettings{
        .loop = true, .volume = 0.7f, .falloff = Falloff{.fullWithin = 15, .silentBeyond = 300}});
    // PoliceDriver fetches policecar, PoliceLights and NavAgent from the root without testing for
    // them, so all three have to be there before its first update.
    root.add<PoliceDriver>();
    return police;
}

} // namespace kickstand
