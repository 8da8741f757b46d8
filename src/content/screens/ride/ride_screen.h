#pragma once

#include "platform/core/object.h"

namespace kickstand {

class Scene;

/// "Canvas" with all that every ride shows: instruments, controls and the pause menu. "Main Camera" with its
/// `BikeCamera` must exist. What a mode adds to the child "riding" is put away while the menu shows.
Object buildRideScreen(Scene& scene);

} // namespace kickstand
