#pragma once

#include "content/models/bike/look.h"

namespace kickstand {

/// A point of a drawing from the side, (z, y), set `x` to the right of the middle.
inline Vec3 inSpace(Vec2 point, float x = 0) {
    return {x, point.y, point.x};
}

/// The reverse.
inline Vec2 fromSide(Vec3 point) {
    return {point.z, point.y};
}

/// The same point on the bike's other side.
inline Vec3 opposite(Vec3 point) {
    return {-point.x, point.y, point.z};
}

struct TyreSize {
    float rim = 0.22f; ///< Radius.
    float width = 0.11f;
};

/// How the exhaust runs from the engine to its outlet.
enum class ExhaustRoute { Low, High };

/// The hard points of a body style at the size it is drawn in; a model scales the whole to its wheelbase.
/// Points are in the bike's space and on its right side. Pairs are (z, y), as in a drawing from the side.
struct BikeLayout {
    float wheelbase = 1.4f;
    float radius = 0.31f; ///< Of both tyres.
    TyreSize front, rear;
    float frontTrack = 0, rearTrack = 0;
    float travel = 0.08f;

    float rake = 25;         ///< Degrees from upright.
    float headHeight = 0.9f; ///< Of the upper yoke.
    float forkRadius = 0.022f;
    Vec3 grip;
    Vec2 dial; ///< From the steering head.

    Vec2 seat, pillion;
    Vec3 peg;

    Vec2 crank;              ///< The middle of the engine's cases.
    Vec2 pivot;              ///< Of the swingarm.
    Vec3 shockTop;           ///< Off the middle for a pair of shocks.
    float shockFoot = 0.85f; ///< How far along the swingarm the shock stands, 0..1.
    Vec3 silencer, outlet;   ///< The two ends of the silencer, as drawn; it is fitted on the left.
    ExhaustRoute route = ExhaustRoute::Low;
    bool twinSilencers = false;
    Vec3 bottle; ///< Where nitro is strapped on.

    Vec3 frontAxle() const { return {0, radius, wheelbase / 2}; }
    Vec3 rearAxle() const { return {0, radius, -wheelbase / 2}; }
    Quat forkRotation() const { return euler(-rake, 0, 0); }
    float forkLength() const { return (headHeight - radius) / std::cos(radians(rake)); }
    float forkSpread() const { return front.width / 2 + forkRadius + 0.02f; }

    /// A point on the steering axis, `height` along it from the front axle.
    Vec3 onFork(float height) const { return frontAxle() + forkRotation() * Vec3(0, height, 0); }
    Vec3 head() const { return onFork(forkLength()); }

    /// The dial's face looks along its -z, at the rider.
    Pose dialPose() const { return {head() + Vec3(0, dial.y, dial.x), euler(52, 0, 0)}; }

    /// How far from the middle each side of the swingarm runs.
    float swingarmSpread() const { return rearTrack > 0 ? 0.11f : rear.width / 2 + 0.05f; }
    Vec3 shockBottom() const;
};

BikeLayout layoutOf(BodyStyle style);

} // namespace kickstand
