/*
 * Puts together cars for traffic from the meshes of car.h. addCarModel supplies the looks, and
 * addHull the tag, layer, body and collider. addTrafficCar joins both with a kinematic body and a
 * near-miss zone, while addLooseCar gives the car a mass, so physics can throw it about.
 */
#include "content/models/vehicles/traffic_car.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/layers.h"

namespace kickstand {
namespace {

constexpr float kHubcapsWithin = 24;
constexpr float kNearMissGap = 1.7f;
constexpr float kMass = 900;

/// The tyres are a part of the body, since nobody can tell that they stand still.
Shape bodyOnTyres(const TrafficCarSettings& settings) {
    Shape body = carBody(settings.kind, settings.paint);
    for (Vec3 hub : carHubs(settings.kind))
        body.add(carWheel(10).move(hub));
    return settings.livery ? body.add(settings.livery()) : body;
}

/// The gaps between five spokes, on both faces of a wheel.
Shape hubcap() {
    // The gaps lie 1 cm outside the alloy disc, which is at 0.135, and reach a radius of 0.19,
    // within the disc's 0.21. Five turns of 72 degrees close the circle.
    constexpr float kFace = 0.145f;
    Shape gaps;
    for (float angle = 0; angle < 360; angle += 72)
        gaps.add(
            triangle({kFace, 0.05f, 0}, {kFace, 0.18f, -0.06f}, {kFace, 0.18f, 0.06f}).rotate(angle, 0, 0));
    return gaps.paint(Color::hex(0x30333a)).mirror();
}

void addHull(Object root, CarKind kind, const RigidbodySettings& body) {
    const Vec3 size = carSize(kind);
    root.setTag("car").setLayer(kTrafficLayer).add<Rigidbody>(body);
    root.add<BoxCollider>(BoxColliderSettings{.size = size, .centre = kUp * (size.y / 2)});
}

} // namespace

void addCarModel(Object root, const TrafficCarSettings& settings) {
    Assets& assets = root.world().assets();
    const MaterialPtr paintwork = assets.get("car paintwork", [] { return Material{.gloss = 0.45f}; });
    const Color32 paint = settings.paint;
    // The mesh is fetched by this name, which must therefore tell apart whatever changes its shape
    // or colours: kind, paint and livery. A new livery needs a liveryName of its own.
    const std::string name =
        joined("car ", settings.kind, " ", paint.r, " ", paint.g, " ", paint.b, settings.liveryName);

    // The body must stay the first child, with the shade below it: addLooseCar finds them by that
    // index and name.
    const Object body = root.addChild("body");
    body.add<MeshRenderer>(assets.get(name, [&] { return bodyOnTyres(settings); }), paintwork).drawDistance =
        settings.drawDistance;
    const Vec3 size = carSize(settings.kind);
    body.addChild("shade", kUp * 0.03f)
        .add<SpriteRenderer>(
            SpriteSettings{.color = Color::hex(0x0a0e1a, 0.85f), .size = Vec2(size.x + 1.9f, size.z + 2.6f)})
        .drawDistance = settings.drawDistance / 2;

    for (Vec3 hub : carHubs(settings.kind)) {
        const Object wheel =
            root.addChild("wheel", hub).setLocalEulerAngles({0, settings.wheelsTurnedRound ? 180 : 0, 0});
        // The tyres are in the body's mesh and stay visible when the spokes vanish with distance.
        // It is the spokes that show a wheel turning.
        MeshRenderer& spokes = wheel.add<MeshRenderer>(assets.get("car hubcap", hubcap), paintwork);
        spokes.drawDistance = kHubcapsWithin;
        spokes.castsShadow = false;
    }
}

Object addTrafficCar(Object root, const TrafficCarSettings& settings) {
    addCarModel(root, settings);
    addHull(root, settings.kind, {.kinematic = true});
    addNearMissZone(root, settings.kind);
    return root;
}

// A trigger that reaches 1.7 m out on both sides over the middle half of the car's length. For a
// car of 1.8 by 4.6 it is 5.2 wide and 2.3 long, and it rises from the ground to 3 m.
void addNearMissZone(Object root, CarKind kind) {
    const Vec3 size = carSize(kind);
    root.addChild("near miss")
        .setTag("car")
        .add<BoxCollider>(BoxColliderSettings{
            .size = {size.x + 2 * kNearMissGap, 3, size.z / 2}, .centre = kUp * 1.5f, .trigger = true});
}

Object addLooseCar(Object root, const TrafficCarSettings& settings) {
    addCarModel(root, settings);
    // The shade is a flat patch fixed to the body, so it would tilt and lift off the ground with a
    // tumbling car. Taking child 0 requires that `root` had no children before addCarModel.
    root.child(0).child("shade").destroy();
    addHull(root, settings.kind, {.mass = kMass, .angularDrag = 0.4f});
    return root;
}

} // namespace kickstand
