#pragma once

#include "platform/core/object.h"

#include <array>

namespace kickstand {

using CarWheels = std::array<Object, 4>;

/// Children 1 to 4 of a car's model; child 0 is its body.
inline CarWheels wheelsOf(Object model) {
    return {model.child(1), model.child(2), model.child(3), model.child(4)};
}

inline void turnWheels(const CarWheels& wheels, float degrees) {
    for (Object wheel : wheels)
        wheel.rotate({degrees, 0, 0});
}

} // namespace kickstand
