// What a rider can wear. The numbers are stored in saved games, so new items go at the end of their list.
#pragma once

#include "platform/core/object.h"
#include "platform/render/material.h"

namespace kickstand {

class Assets;
class Prefs;

inline constexpr int kClothesCount = 8;
inline constexpr int kHelmetCount = 8;
inline constexpr int kVisorCount = 5;

/// Each material is named as a menu would show it.
MaterialPtr clothesMaterial(Assets& assets, int number);
MaterialPtr helmetMaterial(Assets& assets, int number);
MaterialPtr visorMaterial(Assets& assets, int number);

/// What a menu shows of an item, without painting its material.
struct OutfitSample {
    std::string_view name;
    Color ground, figure, trim;
};

OutfitSample clothesSample(int number);
OutfitSample helmetSample(int number);
OutfitSample visorSample(int number);

struct Outfit {
    int clothes = 0;
    int helmet = 0;
    int visor = 0;
};

/// What the player has chosen.
Outfit wornOutfit(const Prefs& prefs);

} // namespace kickstand
