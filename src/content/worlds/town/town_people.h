#pragma once

#include "platform/core/object.h"

namespace kickstand::town {

/// Sends pedestrians along the pavements and round the market square, for as long as `town` is shown.
void addPeople(Object town);

} // namespace kickstand::town
