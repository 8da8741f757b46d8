#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// Hidden item `number` (1..10): a spinning gold star in a shaft of light that is seen from far off. `ground`
/// is the point below it, in the space of `parent`.
Object addHiddenItem(Object parent, int number, Vec3 ground);

} // namespace kickstand
