/*
 * Looks objects up by name to set the taxi stand free, and to end the endless road's run with a
 * message.
 */
#include "riding/ride_rules.h"

#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/scenes.h"

namespace kickstand {

bool abandonFare(Scene& scene) {
    auto* stand = scene.tryFind("taxiplace").tryGet<TaxiStand>();
    if (!stand)
        return false;
    stand->kyydissa = false;
    // The stand is already free here, so a missing sign changes only the result and what gets
    // hidden.
    for (Object sign : {scene.tryFind("Main Camera").tryChild(2), scene.tryFind("taxigoal").tryChild(0)}) {
        if (!sign)
            return false;
        sign.setActive(false);
    }
    return true;
}

void endEndlessRun(World& world) {
    if (world.sceneIndex() == SceneIndex::EndlessRoad)
        if (const Object scenario = world.scene().tryFind("gameScenario"))
            scenario.send("tarkastaenkka");
}

} // namespace kickstand
