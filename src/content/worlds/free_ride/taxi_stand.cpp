/*
 * Sets up the taxi game: a stand with a waiting customer, a movable goal, kerbside stops to drive
 * to, and the guide arrow on the main camera. addTaxi fills in the taxiplace component, whose
 * kyydissa flag then drives what the rider sees. FareDisplay sits on the same object, reads that
 * flag each frame and switches customer, fare line, hint and advice to match, so it keeps no ride
 * state of its own. zone and guideArrow supply the shapes for the markers and the arrow.
 */
#include "content/models/people/passenger.h"
#include "content/screens/widgets.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/town/town_plan.h"
#include "modes/props/decorations.h"
#include "modes/taxi.h"
#include "platform/physics/collider.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "shared/keys.h"

#include <algorithm>

namespace kickstand::free_ride {
namespace {

// Shared by the trigger sphere and the painted ring, so the ring marks where the trigger really
// reaches: about 4.47 at ground level, as the sphere's centre is half a metre up.
constexpr float kZoneRadius = 4.5f;

/// On the long straight, where every ride passes in its first seconds.
constexpr Vec3 kStand{-300, 0, -5};
// Metres from the stand in a straight line; a stop at or under this distance is left out.
constexpr float kShortestFare = 210;

/// Low in the picture and seen from above, so that up is ahead; near enough to be in front of the bike.
constexpr Vec3 kArrowPlace{0, -0.125f, 0.27f};

// The box is 0.3 thick, so lettering 0.17 from the middle floats 0.02 off each face. The two yaws
// put one inscription on either side.
Prop turningSign() {
    Prop sign{.glow = box({2.4f, 1, 0.3f}).paint(palette::signalYellow)};
    for (float yaw : {0.0f, 180.0f})
        sign.inscriptions.push_back(
            {"TAXI", {euler(0, yaw, 0) * kForward * -0.17f, euler(0, yaw, 0)}, {2.1f, 0.8f}, palette::iron});
    return sign;
}

void addZone(Object object) {
    object.add<SphereCollider>(
        SphereColliderSettings{.radius = kZoneRadius, .centre = kUp * 0.5f, .trigger = true});
}

/// At the kerb nearest to a place, out of the traffic's way.
Vec3 kerbAt(const StreetPlan& plan, Vec3 place) {
    const Street& street = plan.nearestStreet(place);
    const Station middle = street.line.nearest(place);
    // Goes to one metre inside the street's edge, on the side where the place lies. With a width
    // of 10, a place to the left gives -4 and one to the right gives 4.
    return middle.beside(
        std::copysign(street.style.width / 2 - 1, dot(place - middle.position, middle.right)));
}

/// Tells where the fare leads and how to get going, and keeps the stand empty meanwhile. The free ride's hint
/// makes way for the arrow, which sits low in the picture where the hint is.
class FareDisplay : public Behaviour {
public:
    FareDisplay(Object customer, Text& line, Object advice)
        : customer_(customer), line_(line), advice_(advice) {}

    // The hint may be absent from the scene, which is why lateUpdate tests it before use.
    void start() override { hint_ = tryFind("hint place"); }

    void lateUpdate() override {
        const taxiplace& stand = object().get<taxiplace>();
        const Object bike = tryFind("mopo");
        customer_.setActive(!stand.kyydissa);
        // Switches the text's parent rather than the text, so what shares that parent goes with
        // it.
        line_->object().parent().setActive(stand.kyydissa);
        if (hint_)
            hint_.setActive(!stand.kyydissa);

        // A passenger lifts the front of nearly any bike in first gear, and the box does not change up
        // meanwhile.
        const auto* control = bike.tryGet<BikeControl>();
        // Advice shows with a passenger aboard, in first gear or below, while Wheelie is under 1.
        // A bike without BikeControl gets none.
        advice_.setActive(stand.kyydissa && control && control->currentGear <= 1 && control->Wheelie < 1);
        if (!stand.kyydissa || !bike)
            return;
        const Vec3 goal = stand.taxigoal.position();
        // The goal object has no stop name of its own, so the name comes from the marker nearest
        // to it. A stop called Harbour 344.6 m away reads "Harbour  345 m".
        const Object stop = std::ranges::min(stand.taksimaalit, {},
                                             [&](Object each) { return distance(each.position(), goal); });
        line_->setText(joined(stop.name(), "  ", roundToInt(distance(bike.position(), goal)), " m"));
    }

private:
    Object customer_;
    Ref<Text> line_;
    Object advice_;
    Object hint_;
};

Object addAdvice(Scene& scene) {
    const Object place = addAnchored(scene.find("riding"), "fare advice place", edge::top, {0, -96});
    // Starts hidden; FareDisplay switches the returned label, not the place it is anchored to.
    return addLabel(place, "fare advice", "Heavy at the back: hold ENDO as you pull away", {},
                    {.style = {Font::Heading, 26, theme::gold}, .overScene = true})
        .object()
        .setActive(false);
}

void addStandSign(Object stand) {
    constexpr Vec3 kFoot{5, 0, -3.4f};
    addModel(stand, "taxi pole", kFoot, [] { return post({}, kUp * 3.6f, 0.16f, 0.12f, palette::iron); });
    // The sign is one metre tall, so its centre at 4.1 rests it on the pole's top at 3.6. It is a
    // separate object from the pole so that testirotatee acts on the sign alone.
    addScenery(stand.addChild("taxi sign", kFoot + kUp * 4.1f), "taxi sign", [](Scenery& scenery) {
        scenery.place(turningSign(), Vec3());
    }).add<testirotatee>();
}

} // namespace

Shape zone(Color color) {
    constexpr float kTop = 30;
    const Facets round{.sides = 28};
    // Lathe points are radius and height. This first piece is a flat ring 0.35 wide, lifted 0.12
    // off the road; the next is a wall that fades out by 1.5.
    Shape shape = lathe({{kZoneRadius, 0.12f}, {kZoneRadius - 0.35f, 0.12f}}, round).paint(color);
    shape.add(lathe({{kZoneRadius, 0.12f}, {kZoneRadius, 1.5f}}, round)
                  .paint(color.withAlpha(0.55f), color.withAlpha(0), 0.12f, 1.5f)
                  .twoSided());
    return shape.add(lathe({{0.5f, 3}, {0.8f, 6}, {1.1f, kTop}}, {.sides = 8, .crease = 180})
                         .paintBy([&](const Vertex& at) {
                             // The beam has rings of points at heights 3, 6 and 30, and the one at
                             // 6 is the one that passes. Opacity therefore rises from nothing to
                             // 0.6 and fades again to nothing at the top; without the middle ring
                             // the beam would be invisible.
                             return color.withAlpha(at.position.y > 4 && at.position.y < kTop - 1 ? 0.6f : 0);
                         }));
}

Shape guideArrow() {
    const Outline outline{{0, 1.2f}, {-0.95f, 0}, {-0.4f, 0}, {-0.4f, -1}, {0.4f, -1}, {0.4f, 0}, {0.95f, 0}};
    // Painting has to follow the rotation, because the test takes y as up to find the top face.
    // Scaled by 0.018, the outline's 2.2 units of length become about 4 cm, small enough to hang
    // close to the camera.
    return extrude(outline, 0.3f, 0, {.crease = 0})
        .rotate(90, 0, 0)
        .paintBy(
            [](const Vertex& at) { return at.normal.y > 0.5f ? theme::good : theme::good.shaded(0.45f); })
        .scale(0.018f);
}

void addTaxi(Scene& scene) {
    // Parked far outside the town, with its marker off, so that nobody rides into it before there
    // is a fare.
    const Object goal = scene.create("taxigoal", {-9990, -9990, -9990});
    addGlow(goal, "taxi goal marker", {}, [] { return zone(theme::good); }).setActive(false);
    addZone(goal);
    goal.add<taxigoal>();

    const Object place = scene.create("taxiplace", kStand);
    addZone(place);
    addStandSign(place);
    taxiplace& stand = place.add<taxiplace>();
    stand.kyytilainen = passengerTemplate();
    stand.taxigoal = goal;
    // Taken by index, so the arrow must stay the third child of Main Camera.
    stand.arrow = scene.find("Main Camera").child(2).setLocalPosition(kArrowPlace);
    addGlow(stand.arrow, "taxi arrow model", {}, guideArrow);

    const Object stops = scene.create("taxi stops");
    const auto plan = town::streetPlan(scene.world().assets());
    // Places are tried in table order until taksimaalit is full, so later ones can miss out even
    // when far enough away.
    for (const town::Place& stop : town::kPlaces)
        if (distance(stop.position, kStand) > kShortestFare &&
            stops.childCount() < std::ssize(stand.taksimaalit)) {
            const Object marker = stops.addChild(stop.name, kerbAt(*plan, stop.position));
            // The marker has already been added, so the count less one is its slot: the first stop
            // goes to 0.
            stand.taksimaalit[stops.childCount() - 1] = marker;
        }

    // Marker and passenger share this parent, so FareDisplay hides both with one call.
    const Object customer = place.addChild("customer");
    addGlow(customer, "taxi stand marker", {}, [] { return zone(theme::gold); });
    addWaitingPassenger(customer, {{2.6f, kPavementLevel, -2.2f}, euler(0, -60, 0)});
    place.add<FareDisplay>(customer, addStatusLine(scene, "fare status", -136, Icon::Taxi, theme::good),
                           addAdvice(scene));
}

} // namespace kickstand::free_ride
