#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// A stretch of pavement that somebody walks up and down. Both ends are on the ground, in the world.
struct Beat {
    Vec3 from, to;
};

/// Peoples the beats for as long as `parent` is active. A pedestrian is tagged "Humans" until he is bowled
/// over, and again once he has got up and walked back. He exists only while the camera is near his beat.
void addPedestrians(Object parent, std::vector<Beat> beats);

} // namespace kickstand
