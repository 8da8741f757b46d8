/*
 * Boxes a mesh, carries the box into another space and tests it against the six planes of a view,
 * which is how DrawList::gather() culls.
 */
#include "platform/render/bounds.h"

#include "platform/render/mesh.h"

#include <glm/matrix.hpp>

namespace kickstand {

Bounds Bounds::of(const Mesh& mesh) {
    if (mesh.vertices.empty())
        return {};
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return between(low, high);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // Each column's absolute values add that axis's reach: a quarter turn about y makes an extent
    // of (1, 2, 3) into (3, 2, 1).
    Bounds moved{.centre = transformPoint(matrix, centre)};
    for (int axis = 0; axis < 3; ++axis)
        moved.extent += glm::abs(Vec3(matrix[axis])) * extent[axis];
    return moved;
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, so row 3 plus or minus a row is negative outside. The
        // planes are not normalised, as only the sign is used.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    // This measures the corner furthest along the plane's normal. For the plane x >= 0, a centre
    // at -3 with extent 2 gives -1, so the whole box is outside.
    for (const Vec4& plane : planes_)
        if (dot(Vec3(plane), bounds.centre) + plane.w + dot(glm::abs(Vec3(plane)), bounds.extent) < 0)
            return false;
    return true;
}

} // namespace kickstand
