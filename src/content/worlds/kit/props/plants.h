// Trees, bushes and rocks. Each `variant` has a shape and a shade of its own.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

#include <functional>

namespace kickstand {

class Scenery;
class Terrain;

Prop birch(int variant = 0);  ///< About 10 m tall.
Prop spruce(int variant = 0); ///< About 12 m.
Prop pine(int variant = 0);   ///< About 13 m, bare up to its crown.
Prop linden(int variant = 0); ///< A round street or garden tree, about 7 m.
Prop rock(int variant = 0);   ///< About 2 m across.

/// A bike rides through these.
Prop bush(int variant = 0, Color color = palette::hedge);
Prop flowers(int variant = 0, Color color = palette::lupin);
Prop reeds(int variant = 0);

/// A few variants of each, for `Random::pick` and `Woods::plants`.
std::vector<Prop> variantsOf(std::initializer_list<Prop (*)(int)> kinds, int each = 3);

struct Woods {
    Rect area;          ///< On the map.
    float spacing = 12; ///< Between trees where they are thickest. Below 10, mind the triangles in view.
    std::vector<Prop> plants = variantsOf({spruce, spruce, birch, pine});
    std::function<float(Vec2)> density = [](Vec2) { return 1.0f; }; ///< 0..1 at a place.
};

/// Scatters plants of varied size over the dry land that nothing has claimed, so call it late.
void plantWoods(Scenery& scenery, const Terrain& terrain, const Woods& woods);

} // namespace kickstand
