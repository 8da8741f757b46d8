#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// Turns the parent and the grandparent of `end` so that it comes as near to `goal` as they reach, with the
/// joint between them pointing towards `hint`. That joint is a hinge, and `bend` is the way it points in the
/// frame of either bone: backward for an elbow, forward for a knee.
void reachFor(Object end, Vec3 bend, Vec3 goal, Vec3 hint);

/// Bends `spine`, an ancestor of the limb, just far enough to bring `goal` within the reach of `end`.
void leanTowards(Object spine, Object end, Vec3 goal);

/// Turns the forward axis of `head` part of the way, 0..1, towards a point, but no further than a neck does.
void turnTowards(Object head, Vec3 point, float weight);

} // namespace kickstand
