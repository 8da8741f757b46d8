// A full-face helmet, measured from the head's bone. Its texture wraps round it from the front, chin to
// crown.
#pragma once

#include "platform/kit/mesh_kit.h"

namespace kickstand {

/// The part of the texture's height that the visor covers, and how far round it goes to either side.
inline constexpr float kVisorBottom = 0.36f;
inline constexpr float kVisorTop = 0.68f;
inline constexpr float kVisorAround = 0.2f;

/// With the neck below it, so that hiding the helmet clears the view from the head.
Shape makeHelmetMesh();

/// Its texture's height runs from the visor's lower edge to its upper.
Shape makeVisorMesh();

} // namespace kickstand
