#pragma once

#include "platform/core/math.h"

#include <array>
#include <unordered_map>

namespace kickstand {

/// A turned rectangle on the map.
struct Plot {
    Vec2 centre;
    Vec2 size; ///< Along its own x and z.
    float yaw = 0;
};

/// Which ground is taken, to about a metre, so that nothing is built on a road or inside something else.
class LandUse {
public:
    void claim(const Plot& plot);
    void claim(Rect area) { claim({area.centre(), {area.width, area.height}}); }
    bool isFree(const Plot& plot) const;

private:
    /// 64 by 64 square metres, a bit each.
    std::unordered_map<std::int64_t, std::array<std::uint64_t, 64>> tiles_;
};

} // namespace kickstand
