// The machines and earthworks of a sand pit.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

/// A bank of packed earth whose top follows a (z, y) profile. Its sides can be ridden too. Tagged "Street".
Prop earthwork(const Outline& profile, float width, Color color);

/// A cone of loose material.
Prop heap(float height, Color color, int variant = 0);

/// Its arm reaches towards +z.
Prop excavator();
Prop dumpTruck();

/// Climbs towards +z, to a head 13 m high over z = 14.
Prop conveyor();

/// A lit hoop around the origin, to fly through along z.
Prop targetRing(float radius);

} // namespace kickstand
