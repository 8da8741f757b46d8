// The visual part levels of the parts menu: each level is one child of a holder in the bike's model.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

enum class PartCategory { Rim, Exhaust, Brake, Suspension, Turbo, Nitro };

inline constexpr int kPartCategoryCount = 6;
inline constexpr int kHighestPartLevel = 5;

/// The key of the level that a model has chosen, such as "7exhaust".
std::string partLevelKey(int model, PartCategory category);

// Level 1 is the stock part. A level outside 1..`highest` leaves the holder as it is.
void showPartLevel(Object holder, int level, int highest = kHighestPartLevel);
void showRimLevel(Object rearWheel, Object frontWheel, int level, int highest = kHighestPartLevel);
void showTurboLevel(Object holder, int level);

/// Gives `wheel` the world x of the swingarm's `mark`, keeping its own y and z.
void alignRearWheel(Object wheel, Object mark);

} // namespace kickstand
