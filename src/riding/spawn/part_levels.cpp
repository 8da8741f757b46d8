/*
 * Builds the preference key of a part level and turns a level into the index of the child to show.
 */
#include "riding/spawn/part_levels.h"

#include "shared/children.h"
#include "shared/keys.h"

namespace kickstand {

std::string partLevelKey(int model, PartCategory category) {
    // The category's number is the index here, so the words must keep the order of PartCategory.
    constexpr std::string_view kWords[] = {"rim", "exhaust", "brake", "suspension", "turbo", "nitro"};
    return joined(model, kWords[int(category)]);
}

void showPartLevel(Object holder, int level, int highest) {
    if (level >= 1 && level <= highest)
        showOnlyChild(holder, level - 1, 0, highest - 1);
}

// Level 3 shows child 3 of the rear wheel but child 2 of the front one.
void showRimLevel(Object rearWheel, Object frontWheel, int level, int highest) {
    if (level >= 1 && level <= highest)
        showOnlyChild(rearWheel, level, 1, highest); // its child 0 is not a rim
    showPartLevel(frontWheel, level, highest);
}

void showTurboLevel(Object holder, int level) {
    // There are just two looks: level 1 shows child 0, and levels 2 to 5 share child 1.
    if (level >= 1 && level <= kHighestPartLevel)
        showOnlyChild(holder, level == 1 ? 0 : 1, 0, 1);
}

void alignRearWheel(Object wheel, Object mark) {
    const Vec3 place = wheel.position();
    wheel.setPosition({mark.position().x, place.y, place.z});
}

} // namespace kickstand
