// The seven places of the numbered challenges, one for each page.
#pragma once

#include "content/worlds/kit/props/plants.h"
#include "platform/render/environment.h"

#include <functional>

namespace kickstand {

struct ChallengeLook {
    Environment environment;
    Vec3 sunAngles{28, 130, 0};
    Color sunColor = Color::hex(0xffe6bf);
    Color tarmac;
    std::function<Color(Vec2)> ground;
    float hills = 20; ///< Metres that the land rises to, away from the road.
    std::vector<Prop> plants;
    float treeSpacing = 14;
    Color accent; ///< Of the banners, the flags and the barriers.
};

ChallengeLook challengeLook(int page);

} // namespace kickstand
