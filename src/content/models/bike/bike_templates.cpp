/*
 * Registers a template for each bike model and decides, when a copy is made, what that copy can
 * do. Every copy gets its objects and its model record. After that it becomes a remote bike, a
 * display in the garage or a bike to ride, depending on its network view and the current scene.
 */
#include "content/models/bike/bike_templates.h"

#include "content/models/bike/bike_model.h"
#include "content/models/bike/catalogue.h"
#include "content/models/bike/materials.h"
#include "content/models/rider/bike_rider.h"
#include "content/wiring/bike/bike_dresser.h"
#include "content/wiring/bike/bike_linkage.h"
#include "content/wiring/bike/display_rider.h"
#include "content/wiring/bike/first_bike.h"
#include "content/wiring/bike/remote_bike.h"
#include "content/wiring/bike/second_bike.h"
#include "content/wiring/bike/tail_light.h"
#include "garage/model_record.h"
#include "online/room/race_bike.h"
#include "platform/rooms/network_view.h"
#include "platform/world.h"
#include "riding/bike_lights.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {
namespace {

void equipForRiding(const BikeRig& rig, const BikeModel& model) {
    LinkageSettings linkage{.dialRange = float(dialRange(model))};
    // The two physics behaviours exclude each other, and the linkage settings have to match the
    // one that was fitted.
    if (hasSecondPhysics(model.number)) {
        fitSecondBike(rig, model);
        linkage.speedFigure = 3.6f;
        linkage.bumpTravel = 0.4f * rig.wheelRadius;
    } else {
        fitFirstBike(rig, model);
        addRider(rig);
    }
    rig.root.add<BikeLinkage>(rig, linkage);
    fitTailLight(rig);
}

void addModelRecord(Object root, const BikeModel& model) {
    rendertiedot& record = root.add<rendertiedot>();
    record.mopo = model.number;
    record.namee = model.name;
    record.prize = model.price;
    record.speed = model.speed;
    record.acc = model.acceleration;
    record.wheelie = model.wheelie;
    record.maxwheeliespeed = model.maxWheelieSpeed;
    record.grip = model.grip;
    record.horsepower = model.horsepower;
    record.weight = model.weight;
    record.motortypetext = model.motor;
}

void buildTemplate(Object root, int number) {
    const BikeModel& model = bikeModel(root.world().assets(), number);
    const BikeRig rig = buildBike(root, model);
    addModelRecord(root, model);
    if (const Object beacons = rig.mainBody2.tryChild("Beacons"))
        beacons.add<valot>();

    // In a room every phone has a copy of each bike, and only the owner's rides.
    const NetworkView* view = root.tryGet<NetworkView>();
    // Without a view the bike isn't shared and counts as the player's own. Another player's copy
    // must leave here, before the dresser, the linkage and the race behaviour are added.
    if (view && !view->isMine())
        return buildRemoteBike(rig, model);
    root.add<BikeDresser>(number);
    if (root.world().sceneIndex() == SceneIndex::Garage)
        return void(root.add<DisplayRider>(rig));
    equipForRiding(rig, model);
    if (view)
        root.setTag(roomBikeTag(number)).add<RaceBike>(number);
}

} // namespace

void addBikeTemplates(Content& content) {
    // The number is captured by value because the template runs long after the loop variable is
    // gone.
    for (int number = 0; number < kBikeModelCount; ++number)
        content.addTemplate({joined("mopo", number), [number](Object root) { buildTemplate(root, number); }});
}

} // namespace kickstand
