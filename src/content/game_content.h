#pragma once

#include "platform/core/content.h"

namespace kickstand {

/// Every scene and named template of the game.
Content gameContent();

} // namespace kickstand
