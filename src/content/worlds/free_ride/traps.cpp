/*
 * Lays two surprises on the roads, a herd of pigs and a heap of falling cars. A Tripwire turns the
 * bike's entry into an event, which calls hitnow on the trap component of the same object. That
 * component holds a name and a builder function for its contents, so addTraps itself creates no
 * pigs or wrecks. Once built, a pig trots in a circle until the bike hits it, and from then on
 * physics alone moves it.
 */
#include "modes/props/traps.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/town/town_plan.h"
#include "platform/core/callback.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"
#include "shared/layers.h"

namespace kickstand::free_ride {
namespace {

constexpr Color kPink = Color::hex(0xf5a9ad);
constexpr float kPigRadius = 0.42f;

/// Tells when the bike rides through the trigger beside it.
class Tripwire : public Behaviour {
public:
    Event<> onTripped;

    void onTriggerEnter(Object other) override {
        // Other bodies crossing the wire are ignored. The bike sets off the event on each entry,
        // as nothing here remembers an earlier one.
        if (other.layer() == kBikeLayer)
            onTripped();
    }
};

/// Trots about until a bike sends it flying.
class Pig : public Behaviour {
public:
    void fixedUpdate() override {
        constexpr float kTrot = 1.6f, kTurn = 1.2f, kHop = 0.07f;
        // Once hit, the pig must be left alone, or the next step would overwrite the velocity it
        // was thrown with.
        if (bumped_)
            return;
        Rigidbody& body = object().get<Rigidbody>();
        // Keeps the body's own vertical speed so that it still falls. At 1.2 degrees a step, a
        // full circle takes 300 steps.
        body.setVelocity(object().rotate({0, kTurn, 0}).forward() * kTrot + kUp * body.velocity().y);
        // Hops the model, which must be the first child, and leaves the body and its collider on
        // the ground. The absolute value keeps the hop between 0 and 0.07.
        object().child(0).setLocalPosition(kUp * (kHop * std::abs(std::sin(levelTime() * 11))));
    }

    void onCollisionEnter(const Collision& collision) override {
        // The exchange runs only for the bike, so touching the ground or another pig does not use
        // up the one hit.
        if (collision.other.layer() != kBikeLayer || std::exchange(bumped_, true))
            return;
        find<sound1>("sound1").soitapossu();
        Rigidbody& body = object().get<Rigidbody>();
        // Rotation was frozen to keep the pig upright; unless it is freed, the spin set below has
        // no effect.
        body.setConstraints(Freeze::None);
        body.setVelocity(collision.relativeVelocity + kUp * 6.0f);
        body.setAngularVelocity({5, 2, 3});
    }

private:
    bool bumped_ = false;
};

Shape pig() {
    const Facets few{.sides = 8};
    Shape side = triangle({0.08f, 0.3f, 0.56f}, {0.27f, 0.48f, 0.62f}, {0.25f, 0.18f, 0.58f})
                     .paint(kPink.shaded(0.85f))
                     .twoSided();
    side.add(box(Vec3(0.05f)).move({0.13f, 0.18f, 0.74f}).paint(palette::rubber));
    for (float z : {-0.3f, 0.3f})
        side.add(post({0.17f, -kPigRadius, z}, {0.17f, -0.1f, z}, 0.1f, 0.17f, kPink.shaded(0.9f)));
    // Ear, eye and legs are built on one side and mirrored. Body, head and snout lie on the middle
    // line and are added afterwards so that they are not doubled. The feet reach down to
    // kPigRadius, level with the bottom of the collider.
    return side.mirror()
        .add(sphere(0.34f, few).scale({1, 1, 1.7f}).move(kUp * 0.05f).paint(kPink))
        .add(sphere(0.26f, few).move({0, 0.1f, 0.53f}).paint(kPink))
        .add(cylinder(0.11f, 0.14f, few).rotate(90, 0, 0).move({0, 0.05f, 0.8f}).paint(Color::hex(0xe4808c)));
}

void buildHerd(Object herd) {
    Random& random = herd.world().random();
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, 3 apart, at x = -3.3, -1.1, 1.1 and 3.3. Start heights cycle through
        // 0, 0.6 and 1.2, so the pigs do not all land at once.
        const int row = i / 4;
        const Object animal =
            herd.addChild("pig", {float(i % 4) * 2.2f - 3.3f, float(i % 3) * 0.6f, float(row) * 3});
        animal.setLayer(kPeopleLayer).setLocalEulerAngles({0, random.real(0, 360), 0});
        addModel(animal, "pig model", {}, pig);
        animal.add<Rigidbody>(
            RigidbodySettings{.mass = 30, .drag = 0.5f, .angularDrag = 2, .constraints = Freeze::Rotation});
        animal.add<SphereCollider>(SphereColliderSettings{.radius = kPigRadius});
        animal.add<Pig>();
    }
    herd.add<tuhouslaskuri>();
}

/// They leave a gap down the left, for a rider who is awake.
void buildWrecks(Object pile) {
    constexpr Vec3 kPlaces[][2] = {
        {{2.4f, 0, 0}, {20, 40, 25}}, {{1, 3.5f, 4}, {-25, 100, 160}}, {{3, 7, -3}, {50, -30, 10}}};
    int number = 0;
    // No remainder is taken on the indices, so three wrecks need at least three kinds and seven
    // paints (0, 3 and 6).
    for (const auto& [position, angles] : kPlaces) {
        addLooseCar(pile.addChild("wreck", position).setLocalEulerAngles(angles),
                    {.kind = kCarKinds[number], .paint = lerp(kCarPaints[number * 3], palette::bark, 0.45f)});
        ++number;
    }
    pile.add<tuhouslaskuri>();
}

Tripwire& addTripwire(Scene& scene, std::string_view name, std::string_view warning, const Station& station) {
    addWarningSign(scene, warning, station.beside(7), station.heading());
    // The street's pose turns the trigger across the road. It reaches 8 to either side and from
    // the ground to 4 up.
    const Object wire = scene.create(name).setPose(station.pose());
    wire.add<BoxCollider>(BoxColliderSettings{.size = {16, 4, 1}, .centre = kUp * 2.0f, .trigger = true});
    return wire.add<Tripwire>();
}

} // namespace

void addTraps(Scene& scene) {
    // cape and north below refer into this plan, so it has to stay in scope until the end.
    const auto plan = town::streetPlan(scene.world().assets());

    const CentreLine& cape = plan->street("Cape Road").line;
    Tripwire& pigWire = addTripwire(scene, "pig trap", "LOOSE PIGS", cape.at(125));
    sikalaan& pigs = pigWire.object().add<sikalaan>();
    // The builder is handed over, not called.
    pigs.pigsss = {"pigs", buildHerd};
    pigWire.onTripped.add(pigs, &sikalaan::hitnow);
    // 60 along the road from the wire, which gives the rider some distance to react.
    scene.create("pigplace", cape.at(185).beside(0, 1));

    const CentreLine& north = plan->street("High Street").line;
    Tripwire& carWire = addTripwire(scene, "car trap", "FALLING CARS", north.at(432));
    tunneliin& cars = carWire.object().add<tunneliin>();
    cars.autot = {"cars", buildWrecks};
    carWire.onTripped.add(cars, &tunneliin::hitnow);
    // 64 beyond the wire and 8 short of the scrap yard gate.
    scene.create("carplace", north.at(496).beside(0, 10));
    addScenery(scene.create("scrap crane"), "scrap crane", [&](Scenery& scenery) {
        scenery.place(gate({.width = 14, .text = "SCRAP YARD", .color = palette::signalYellow}),
                      north.at(504));
    });
}

} // namespace kickstand::free_ride
