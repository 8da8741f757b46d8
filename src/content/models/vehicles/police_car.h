#pragma once

#include "platform/core/object.h"

namespace kickstand {

class policecar;

/// Makes `root` a police car with its agent, light bar and siren. The siren sounds only during a chase. The
/// scene must have a navigation mesh and the three patrol points.
policecar& addPoliceCar(Object root);

} // namespace kickstand
