// Upright rounded forms, such as a trunk, a limb or a helmet, that a texture wraps round.
#pragma once

#include "platform/kit/mesh_kit.h"

#include <span>

namespace kickstand {

/// A cross-section, in metres.
struct Ring {
    float y = 0;
    float halfWidth = 0;
    float front = 0; ///< Its reach along z from the axis.
    float back = 0;  ///< And the other way.
    float dip = 0;   ///< How much lower than `y` the front is, and the back higher.
};

/// `around` is 0 and 1 at the front, 0.25 on the left and 0.5 at the back.
Vec3 pointOn(const Ring& ring, float around);

/// A smooth skin over rings that climb. The part `patch` of a texture is wrapped round it, its width as
/// `around` and its height in proportion to the rings' `y`.
Shape wrapRings(std::span<const Ring> rings, int sides, Rect patch = {0, 0, 1, 1});

} // namespace kickstand
