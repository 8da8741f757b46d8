// What stands and floats in a harbour. Their lamps and windows are lit.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

inline constexpr Vec3 kContainerSize{12, 2.6f, 2.5f};

/// Containers along x, `rows` deep and up to `tiers` high.
Prop containerStack(int rows, int tiers, int variant);

/// It straddles `span` metres along z, and its boom reaches out towards -z.
Prop quayCrane(float span, Color color);

/// 120 m long and 20 wide. It floats on y = 0 with its bow towards +x.
Prop cargoShip(std::string_view name, Color hull);

/// Its lamp hangs at `kYardLampHead`.
Prop yardLamp();
inline constexpr Vec3 kYardLampHead{0, 9, -3};

Prop lighthouse();
Prop oilTank();
Prop bollard();

} // namespace kickstand
