// Cars, as coloured meshes. The nose points along +z, and the origin is on the ground under the middle.
#pragma once

#include "platform/kit/mesh_kit.h"

#include <array>

namespace kickstand {

enum class CarKind { Hatchback, Saloon, Estate, Van };

inline constexpr CarKind kCarKinds[] = {CarKind::Hatchback, CarKind::Saloon, CarKind::Estate, CarKind::Van};
inline constexpr Color kCarPaints[] = {Color::hex(0xd23c34), Color::hex(0x2f6fc0), Color::hex(0xeeeeea),
                                       Color::hex(0xb4bac2), Color::hex(0x3b4350), Color::hex(0xe9b43a),
                                       Color::hex(0x3f8f72), Color::hex(0x8fc0d8)};
inline constexpr float kCarWheelRadius = 0.34f;

/// Width, height and length.
Vec3 carSize(CarKind kind);

/// Everything but the wheels.
Shape carBody(CarKind kind, Color paint);

/// Centred on its hub, with its axle along x; it suits either side.
Shape carWheel(int sides = 12);

/// Front left, front right, rear left, rear right.
std::array<Vec3, 4> carHubs(CarKind kind);

} // namespace kickstand
