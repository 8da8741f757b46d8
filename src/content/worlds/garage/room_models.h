// Each room has its floor on y = 0.
#pragma once

#include "content/worlds/garage/interior.h"

namespace kickstand {

inline constexpr float kStageHeight = 0.1f; ///< Of the turntable and of the showroom's plinths.

inline constexpr int kPlinthCount = 10;
inline constexpr float kPlinthSpacing = 2.5f;

inline constexpr int kBayCount = 8;
inline constexpr float kBayWidth = 2.8f;

inline constexpr float kPaintedPartHeight = 1.25f;

/// Around a turntable at the origin.
RoomModel makeWorkshop();

/// The plinths run along x from the origin.
RoomModel makeShowroom();

/// The middles of the bays run along x from the origin.
RoomModel makeParkingHall();

/// Around a part that hangs above the origin.
RoomModel makePaintBooth();

/// A round platform with a glowing rim.
void addStage(Interior& room, Vec3 centre, float radius, Color top, Color glow);

} // namespace kickstand
