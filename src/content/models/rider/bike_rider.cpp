#include "content/models/rider/bike_rider.h"

#include "content/models/bike/bike_model.h"
#include "content/models/rider/figure.h"
#include "content/models/rider/head_view.h"
#include "content/models/rider/ragdoll.h"
#include "platform/world.h"
#include "riding/bike_animation.h"

namespace kickstand {

Saddle saddleOf(const BikeRig& rig) {
    const auto fromSeat = [&](Object object) {
        return rig.root.inverseTransformPoint(object.position()) - rig.seat;
    };
    return {.grip = fromSeat(rig.rightHand),
            .peg = fromSeat(rig.rightFoot),
            .ground = -rig.seat.y,
            .standsAlone = rig.rearTrack > 0};
}

Object addRider(const BikeRig& rig) {
    const Saddle saddle = saddleOf(rig);
    rig.leftFoot.setRotation(rig.root.rotation() * soleOnPeg(saddle, Side::Left));
    rig.rightFoot.setRotation(rig.root.rotation() * soleOnPeg(saddle, Side::Right));

    const Object player = rig.mainBody2.addChild("Player").setPosition(rig.root.transformPoint(rig.seat));
    const Skeleton skeleton = addFigure(player, wornOutfit(player.world().prefs()));
    seatFigure(player, skeleton, saddle);
    addRagdoll(skeleton);
    addHeadView(player, skeleton, saddle);
    player.add<BikeAnimation>().player = player;
    return player;
}

} // namespace kickstand
