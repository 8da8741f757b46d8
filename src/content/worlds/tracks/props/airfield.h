// What stands on an airfield in winter.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

inline constexpr Color kSnow = Color::hex(0xf2f6ff);

/// High-winged, 11 m across, with its nose towards -z.
Prop lightAircraft(Color livery);

/// With two propellers, 28 m across, and its nose towards -z.
Prop airliner(Color livery);

/// An arch 24 m wide and 28 m long, open at both ends.
Prop hangar(Color color, std::string_view name);

Prop controlTower();
Prop radarDome();
Prop windsock();

/// 19 m tall, from the floor of its basket.
Prop hotAirBalloon(Color color, Color stripes);

/// Nothing of it is solid.
Prop edgeLight(Color color);

} // namespace kickstand
