#pragma once

#include "content/models/rider/skeleton.h"

namespace kickstand {

/// Gives eleven bones a body, a collider and a joint. They pass through bikes and through each other. The
/// bodies are kinematic and the colliders off, so that the ragdoll costs nothing until somebody lets it go.
void addRagdoll(const Skeleton& skeleton);

} // namespace kickstand
