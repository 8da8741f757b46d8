// The helmeted figure that every rider and passenger is built on:
//
//     const Skeleton skeleton = addFigure(root, wornOutfit(prefs));
//     seatFigure(root, skeleton, saddle);
//     addRagdoll(skeleton);
#pragma once

#include "content/models/rider/outfits.h"
#include "content/models/rider/riding_poses.h"

namespace kickstand {

/// Stands a figure up with its hips at `root`, which must have no children yet.
///
/// Child 0 of the root is "Character1_Reference", over the bones; child 1 is "Tolvan", over the skinned
/// "Tolvan_body" and its stand-in for the head view. The head's children are "helmet" (over
/// "Helmet 1", with the visor as its child 0), then "cameraplace3" and "tmp_IKhead".
Skeleton addFigure(Object root, const Outfit& outfit);

void dressFigure(Object root, const Outfit& outfit);

/// Gives the root, which lies on top of the seat, the animator of `ridingAnimator`, and takes up its pose.
Animator& seatFigure(Object root, const Skeleton& skeleton, const Saddle& saddle);

} // namespace kickstand
