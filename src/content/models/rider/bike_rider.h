#pragma once

#include "content/models/rider/riding_poses.h"

namespace kickstand {

class BikerAnim;
struct BikeRig;

/// Measures a bike for its rider.
Saddle saddleOf(const BikeRig& rig);

/// Seats "Player", with `BikeAnimation`, a ragdoll and the stored outfit, on a bike that has `BikeControl`.
Object addRider(const BikeRig& rig);

/// Seats "Tolvan_A", in the stored outfit, on a bike that has `BikeController`.
BikerAnim& addBiker(const BikeRig& rig);

} // namespace kickstand
