/*
 * Builds a smooth skin round a stack of cross-sections. wrapRings takes its vertices row by row
 * from pointOn, works out their normals from the points beside, above and below, and then joins
 * neighbouring rows with triangles. An empty span gives an empty shape.
 */
#include "content/models/rider/rings.h"

namespace kickstand {

namespace {

constexpr float kPatchMargin = 0.003f; // keeps the neighbouring patch from showing at a seam

} // namespace

Vec3 pointOn(const Ring& ring, float around) {
    const float ahead = std::cos(2 * kPi * around);
    return {-std::sin(2 * kPi * around) * ring.halfWidth, ring.y - ahead * ring.dip,
            (ring.front - ring.back + ahead * (ring.front + ring.back)) / 2};
}

Shape wrapRings(std::span<const Ring> rings, int sides, Rect patch) {
    const int last = int(rings.size()) - 1;
    const float step = 1 / float(sides);
    const Vec2 span = Vec2(patch.width, patch.height) - 2 * kPatchMargin;
    Shape shape;
    for (int row = 0; row <= last; ++row) {
        const Ring& ring = rings[row];
        const float height = inverseLerp(rings.front().y, rings.back().y, ring.y);
        // One column more than there are sides: the first and last lie on the same spot but need
        // opposite edges of the patch. Stepping past 0 or 1 for the normal is harmless, as sine
        // and cosine repeat, so both get the same shading.
        for (int column = 0; column <= sides; ++column) {
            const float around = float(column) * step;
            const Vec3 point = pointOn(ring, around);
            const Vec3 across = pointOn(ring, around + step) - pointOn(ring, around - step);
            const Vec3 upward = normalized(pointOn(rings[glm::min(row + 1, last)], around) - point) +
                                normalized(point - pointOn(rings[glm::max(row - 1, 0)], around));
            shape.vertices.push_back({point, normalized(cross(upward, across)),
                                      patch.centre() + (Vec2(around, height) - 0.5f) * span});
        }
    }
    for (int row = 0; row < last; ++row) {
        for (int column = 0; column < sides; ++column) {
            // A row holds sides + 1 vertices. With 12 sides, row 1 and column 2 give low = 15 and
            // high = 28.
            const auto low = std::uint32_t(row * (sides + 1) + column);
            const std::uint32_t high = low + sides + 1;
            shape.indices.insert(shape.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return shape;
}

} // namespace kickstand
