/*
 * Builds the town with its people, then the ride, then a looped route along the tour.
 */
#include "content/worlds/town/town_scene.h"

#include "content/wiring/autopilot.h"
#include "content/worlds/ride_scene.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_people.h"
#include "content/worlds/town/town_plan.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {

void buildTownScene(Scene& scene) {
    town::addPeople(buildTown(scene));
    buildRide(
        scene,
        {.spawnPoints = town::kSpawnPoints, .environment = town::kEvening, .sunAngles = town::kSunAngles});

    // A point each 6 m, in the right-hand lane because tour() is left at its default distance from
    // the middle.
    RouteSettings route{.looped = true};
    for (const Station& station : town::tour(*town::streetPlan(scene.world().assets())).every(6))
        route.points.push_back({station.position});
    addRoute(scene, std::move(route));
}

} // namespace kickstand
