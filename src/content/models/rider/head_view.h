#pragma once

#include "content/models/rider/riding_poses.h"

namespace kickstand {

/// Fits the ride's head camera to the player's own seated figure. While the camera hides the helmet, the
/// trunk is hidden too, and the eye is kept where hands, dial and road are all in the picture, whatever the
/// bike and the crouch. A figure that has left its bike is whole again.
void addHeadView(Object root, const Skeleton& skeleton, const Saddle& saddle);

} // namespace kickstand
