#pragma once

#include "platform/core/template.h"

namespace kickstand {

/// The taxi's customer, for `taxiplace` to seat: he holds on to the rider, and goes flying when the rider
/// does.
Template passengerTemplate();

/// The same figure on his feet, with an arm up for a ride.
void addWaitingPassenger(Object parent, const Pose& feet);

} // namespace kickstand
