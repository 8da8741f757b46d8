/*
 * Builds the object "Town" by running its steps in a fixed order: streets, landmarks, street
 * furniture, houses, then nature. The steps after the streets share one Site, with its random
 * source and its scenery, so moving a step changes what finds room and which numbers the later
 * ones draw.
 */
#include "content/worlds/town/town.h"

#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/town/town_site.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {
namespace town {
namespace {

void layOut(Scenery& scenery, const StreetPlan& plan, const Terrain& terrain) {
    Site site{scenery, plan, terrain};
    // Has to come before addLandmarks, which picks from these cars and also takes cars[1]. The
    // kinds vary fastest, so the list runs through them all in one paint before the next.
    for (Color paint : kCarPaints)
        for (CarKind kind : kCarKinds)
            site.cars.push_back(parkedCar(kind, paint));

    scenery.paintShadows(kSunAngles, &terrain);
    addStreets(scenery, plan);
    addLandmarks(site);
    furnishStreets(site);
    buildAlongStreets(site);
    addNature(site);
    terrain.addTo(scenery);
}

} // namespace

std::shared_ptr<const Terrain> land(Assets& assets) {
    return assets.get("town", [&] { return shapeLand(*streetPlan(assets)); });
}

void Site::plant(const std::vector<Prop>& choices, Vec2 place) {
    const Prop& choice = random.pick(choices);
    const float yaw = random.real(0, 360);
    scenery.place(choice, terrain.at(place), yaw, random.real(0.8f, 1.15f));
}

} // namespace town

Object buildTown(Scene& scene) {
    return addScenery(scene.create("Town"), "town", [&](Scenery& scenery) {
        Assets& assets = scene.world().assets();
        town::layOut(scenery, *town::streetPlan(assets), *town::land(assets));
    });
}

} // namespace kickstand
