#pragma once

#include "content/models/rider/skeleton.h"
#include "platform/animation/animator.h"

namespace kickstand {

/// Where a rider touches his bike, measured from the top of the seat. The left side mirrors the right.
struct Saddle {
    Vec3 grip{0.33f, 0.22f, 0.6f}; ///< The middle of the right grip.
    Vec3 peg{0.2f, -0.5f, 0.12f};  ///< The top of the right peg.
    float ground = -0.82f;         ///< Its height with the bike at rest.
    bool standsAlone = false;      ///< On three wheels or four, the feet stay on the pegs.
};

/// How a boot stands on its peg: toes down on pegs that are set back, and up on those set forward.
Quat soleOnPeg(const Saddle& saddle, Side side);

/// The animator of a figure whose root lies on the seat. It adds the anchors and hints of the limbs to
/// `root`.
///
/// Layer 0 sits, crouches as "speed" rises and stands up while "grounded" is off. Layer 1 hangs off by
/// "right" or "lean" and slides along the seat by "moveAlong", all -1..1. Layer 2 paddles backward by
/// "reverseSpeed". Layer 3 puts the left foot down as "speed" nears 0, and paddles below that.
AnimatorSettings ridingAnimator(Object root, const Skeleton& skeleton, const Saddle& saddle);

} // namespace kickstand
