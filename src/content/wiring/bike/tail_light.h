#pragma once

namespace kickstand {

struct BikeRig;

/// Lets a ridden bike's bolted-on tail light break off when a wheelie puts it on the ground. A bike without
/// one is left as it is.
void fitTailLight(const BikeRig& rig);

} // namespace kickstand
