/*
 * Assembles the free ride: buildFreeRide() makes the town and its people, then the ride itself,
 * then the police, traffic and other sections, and last the hidden items, map, hint and tour. The
 * steps meet in the scene, where the hint and the status lines look up the object named "riding",
 * so it must exist before them. The police object is also handed directly from addPolice() to
 * addTraffic().
 */
#include "content/worlds/free_ride/free_ride.h"

#include "content/screens/ride/ride_keys.h"
#include "content/screens/ride/start_hint.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/autopilot.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/hidden_star.h"
#include "content/worlds/kit/terrain.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_people.h"
#include "content/worlds/town/town_plan.h"
#include "modes/props/guides.h"
#include "platform/world.h"

namespace kickstand {
namespace free_ride {
namespace {

/// A height of 0 is on the ground, wherever that is.
constexpr Vec3 kHiddenItems[] = {
    {-410, 0.1f, -34},   // out on a jetty
    {5, 0, 252},         // behind the church
    {-86, 0, 345},       // under the water tower
    {197.5f, 2.2f, -68}, // on the meadow's table top
    {-245, 0, 160},      // behind the supermarket
    {-265, 11, 563},     // at the top of the ridge
};

void hideItems(Scene& scene) {
    const Object holder = scene.create("hidden items");
    const auto land = town::land(scene.world().assets());
    int number = 0;
    // The test is for exactly 0. The place behind the church is therefore looked up on the land,
    // while the jetty's 0.1 is taken as a finished height. Numbers start at 1 and follow the order
    // of the table, so moving an entry renumbers the items.
    for (Vec3 place : kHiddenItems)
        addHiddenItem(holder, ++number, place.y == 0 ? land->at(onMap(place)) : place);
}

void addHint(Scene& scene) {
    struct Tip {
        Icon icon;
        Color color;
        std::string_view text;
    };
    constexpr Tip kTips[] = {{Icon::Taxi, theme::gold, "Stop at the taxi stand for a fare"},
                             {Icon::Star, theme::gold, "Find the six hidden stars"},
                             {Icon::Police, theme::cool, "Wheelies and speed bring the police"}};
    constexpr float kRow = 28;

    const Object place =
        addAnchored(scene.find("riding"), "hint place", edge::bottom, {kHintRightOfMiddle, 76});
    const Object hint = addPanel(place, "hint", {}, {kRideHintWidth, 104}).object();
    // The three rows land at 28, 0 and -28, which centres them in the panel. A fourth tip would
    // need a new start and a taller panel.
    float y = kRow;
    for (const Tip& tip : kTips) {
        addIcon(hint, tip.icon, {-216, y}, 22, tip.color);
        addLabel(hint, "tip", tip.text, {-32, y},
                 {.style = {Font::Bold, 17}, .size = {324, kRow}, .align = Align::Left});
        y -= kRow;
    }
    Button& dismiss =
        addButton(hint, "dismiss hint", "OK", {188, 0}, {.size = {88, 72}, .kind = ButtonKind::Primary});
    dismiss.keys = {Key::Enter};
    dismiss.onClick.add(hint.add<move>(), &move::clickme);
}

/// Down the middle of the streets, between the two streams of traffic.
void addTour(Scene& scene) {
    RouteSettings route{.looped = true};
    for (const Station& station : town::tour(*town::streetPlan(scene.world().assets()), 0).every(6))
        route.points.push_back({.position = station.position, .speedLimit = 80});
    addRoute(scene, std::move(route));
}

} // namespace

Text& addStatusLine(Scene& scene, std::string_view name, float x, Icon icon, Color color) {
    constexpr float kWidth = 320;
    const Object place = addAnchored(scene.find("riding"), "status place", edge::top, {x, -48});
    const Object pill = addShape(place, "status line", {},
                                 {.size = {kWidth, 48},
                                  .color = theme::panel,
                                  .radius = kRound,
                                  .border = 2,
                                  .borderColor = color})
                            .object();
    // The icon's centre is at -128 and its right edge at -114, while the label is 240 wide around
    // 16 and starts at -104, so the two do not touch. The label must be a direct child of the
    // pill, because the text's parent is what gets switched on.
    addIcon(pill.setActive(false), icon, {32 - kWidth / 2, 1}, 28, color);
    return addLabel(pill, name, "", {16, 0}, {.style = {Font::Heading, 26}, .size = {kWidth - 80, 40}});
}

} // namespace free_ride

void buildFreeRide(Scene& scene) {
    using namespace free_ride;
    town::addPeople(buildTown(scene));
    buildRide(
        scene,
        {.spawnPoints = town::kSpawnPoints, .environment = town::kEvening, .sunAngles = town::kSunAngles});
    addTraffic(scene, addPolice(scene));
    addTaxi(scene);
    addSpeedTrap(scene);
    addTraps(scene);
    addSights(scene);
    hideItems(scene);
    addMap(scene);
    addHint(scene);
    addTour(scene);
}

} // namespace kickstand
