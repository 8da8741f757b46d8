#pragma once

#include "platform/core/math.h"

namespace kickstand {

struct Mesh;

/// A box along the axes.
struct Bounds {
    Vec3 centre;
    Vec3 extent; ///< Half the size.

    static Bounds between(Vec3 low, Vec3 high) { return {(low + high) / 2.0f, (high - low) / 2.0f}; }
    static Bounds of(const Mesh& mesh);

    /// The box around this one once it has been moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;

    /// 0 from inside.
    float distanceTo(Vec3 point) const { return length(glm::max(glm::abs(point - centre) - extent, 0.0f)); }
};

/// The space that a view-projection matrix sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May hold for a box that lies just outside a corner.
    bool touches(const Bounds& bounds) const;

private:
    Vec4 planes_[6]; ///< They face inwards.
};

} // namespace kickstand
