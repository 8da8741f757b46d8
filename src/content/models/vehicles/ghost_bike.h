#pragma once

#include "platform/core/template.h"

namespace kickstand {

/// A see-through bike and rider that nothing can touch. Its root is on the ground between the wheels.
Template ghostBikeTemplate();

} // namespace kickstand
