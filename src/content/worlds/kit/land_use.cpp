/*
 * Marks ground as taken in a sparse bitmap of metre squares and looks plots up in it. Claims and
 * queries share one walk over a plot's squares, which stops when its visitor returns false. A tile
 * exists only once something in it is claimed.
 */
#include "content/worlds/kit/land_use.h"

namespace kickstand {
namespace {

struct Square {
    std::int64_t tile;
    int row;
    std::uint64_t bit;
};

/// Visits the squares under a plot, at points `step` apart at most, for as long as `visit` returns true.
template <class Visit>
bool allSquares(const Plot& plot, float step, Visit visit) {
    const float sine = std::sin(radians(plot.yaw)), cosine = std::cos(radians(plot.yaw));
    const Vec2 across = Vec2(cosine, -sine) * plot.size.x, along = Vec2(sine, cosine) * plot.size.y;
    const Vec2 corner = plot.centre - (across + along) / 2.0f;
    // At least 1 each way, so a plot of size zero does not divide by zero.
    const Vec2 steps = glm::floor(plot.size / step) + 1.0f;
    for (float i = 0; i <= steps.x; ++i)
        for (float j = 0; j <= steps.y; ++j) {
            const glm::ivec2 at(glm::floor(corner + across * (i / steps.x) + along * (j / steps.y)));
            // Shift and mask also round down below zero: (70, -3) is tile (1, -1), row 61, bit 6.
            if (!visit(
                    Square{std::int64_t(at.x >> 6) * 0x10000 + (at.y >> 6), at.y & 63, 1ull << (at.x & 63)}))
                return false;
        }
    return true;
}

} // namespace

void LandUse::claim(const Plot& plot) {
    // The result holds the bit just set, so it is never zero and the walk runs to its end.
    allSquares(plot, 0.9f, [&](Square square) { return tiles_[square.tile][square.row] |= square.bit; });
}

bool LandUse::isFree(const Plot& plot) const {
    return allSquares(plot, 1.5f, [&](Square square) {
        const auto tile = tiles_.find(square.tile);
        return tile == tiles_.end() || !(tile->second[square.row] & square.bit);
    });
}

} // namespace kickstand
