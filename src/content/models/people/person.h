#pragma once

#include "platform/core/object.h"

namespace kickstand {

class Animator;

/// Makes `root` a townsperson, standing on its origin: one draw call of under 300 triangles. Any `look` will
/// do, and neighbouring numbers differ. The animator walks, and throws its limbs out while "bowled" is on.
Animator& addPerson(Object root, int look);

/// Metres a second at which the walk's feet keep their place on the ground.
inline constexpr float kWalkingSpeed = 1.25f;

} // namespace kickstand
