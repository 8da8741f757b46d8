// What the decal stand can put in place of the maker's badge. The numbers are stored in saved games.
#pragma once

#include "platform/render/material.h"

namespace kickstand {

class Assets;

/// Number 0 is the badge itself.
inline constexpr int kDecalCount = 10;

std::string decalKey(int model);
MaterialPtr decalMaterial(Assets& assets, int model, int number);

} // namespace kickstand
