/*
 * Fits a figure to a bike by measuring the bike first. `saddleOf` reduces the rig to offsets from
 * the seat, and both builders place a figure at that seat, pose it with those offsets and add the
 * head view. They differ in what drives it: one gets a ragdoll on the spot and a `BikeAnimation`,
 * the other gets targets on the bike and a template from which a separate doll can be built.
 */
#include "content/models/rider/bike_rider.h"

#include "content/models/bike/bike_model.h"
#include "content/models/rider/figure.h"
#include "content/models/rider/head_view.h"
#include "content/models/rider/ragdoll.h"
#include "online/videos.h"
#include "platform/world.h"
#include "riding/bike_animation.h"
#include "riding/second_bike/biker_anim.h"

namespace kickstand {

// Offsets are in the bike's own axes, so its pose in the world doesn't matter. Just the right hand
// and foot are measured. A seat 0.8 above the root puts the ground at -0.8.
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
    // `soleOnPeg` works in the bike's axes, so the bike's rotation is applied to get the world
    // rotation set here.
    rig.leftFoot.setRotation(rig.root.rotation() * soleOnPeg(saddle, Side::Left));
    rig.rightFoot.setRotation(rig.root.rotation() * soleOnPeg(saddle, Side::Right));

    // The seat is given in the root's space though the parent is `mainBody2`, so it is placed by
    // world position.
    const Object player = rig.mainBody2.addChild("Player").setPosition(rig.root.transformPoint(rig.seat));
    const Skeleton skeleton = addFigure(player, wornOutfit(player.world().prefs()));
    seatFigure(player, skeleton, saddle);
    addRagdoll(skeleton);
    addHeadView(player, skeleton, saddle);
    BikeAnimation& rider = player.add<BikeAnimation>();
    rider.player = player;
    rider.rewardcoins = kGarageVideoCoins;
    return player;
}

BikerAnim& addBiker(const BikeRig& rig) {
    constexpr Vec3 kGaze{0, 0.6f, 10}; // from the seat
    const Saddle saddle = saddleOf(rig);
    const Vec3 seat = rig.root.transformPoint(rig.seat);
    const Object rider = rig.mainBody2.addChild("Tolvan_A").setPosition(seat);
    const Skeleton skeleton = addFigure(rider, wornOutfit(rider.world().prefs()));
    seatFigure(rider, skeleton, saddle);
    addHeadView(rider, skeleton, saddle);

    // The outfit is read when the doll is built, not when the biker is seated. This figure is left
    // unseated.
    const auto buildDoll = [](Object root) { addRagdoll(addFigure(root, wornOutfit(root.world().prefs()))); };
    return rider.add<BikerAnim>(
        BikerAnimSettings{.bikeRideOn = rig.root,
                          .camPoint = rig.root.addChild("gaze", rig.seat + kGaze),
                          .IK_rightHandTarget = rig.rightHand.addChild("wrist"),
                          .IK_leftHandTarget = rig.leftHand,
                          .ragDoll = {"char_ragDoll", buildDoll},
                          .fakeCharPhysJoint = rig.mainBody2.addChild("seat joint").setPosition(seat)});
}

} // namespace kickstand
