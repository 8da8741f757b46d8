#include "content/models/bike/bike_templates.h"

#include "content/models/bike/bike_model.h"
#include "content/models/bike/catalogue.h"
#include "content/models/bike/materials.h"
#include "content/wiring/bike_dresser.h"
#include "content/wiring/bike_linkage.h"
#include "platform/world.h"
#include "riding/bike_lights.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

void equipForRiding(const BikeRig& rig, const BikeModel& model) {
    rig.root.add<BikeLinkage>(rig, float(dialRange(model)));
}

void buildTemplate(Object root, int number) {
    const BikeModel& model = bikeModel(root.world().assets(), number);
    const BikeRig rig = buildBike(root, model);
    root.add<BikeDresser>(number);
    if (const Object beacons = rig.mainBody2.tryChild("Beacons"))
        beacons.add<valot>();
    if (root.world().sceneIndex() != SceneIndex::Garage)
        equipForRiding(rig, model);
}

} // namespace

void addBikeTemplates(Content& content) {
    for (int number = 0; number < kBikeModelCount; ++number)
        content.addTemplate({joined("mopo", number), [number](Object root) { buildTemplate(root, number); }});
}

} // namespace kickstand
