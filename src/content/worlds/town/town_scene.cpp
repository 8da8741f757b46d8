#include "content/worlds/town/town_scene.h"

#include "content/worlds/ride_scene.h"
#include "content/worlds/town/town.h"
#include "content/worlds/town/town_people.h"
#include "content/worlds/town/town_plan.h"

namespace kickstand {

void buildTownScene(Scene& scene) {
    town::addPeople(buildTown(scene));
    buildRide(scene, {.spawnPoints = town::kSpawnPoints, .sunAngles = town::kSunAngles});
}

} // namespace kickstand
