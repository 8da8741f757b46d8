#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Reads the device's tilt for the bikes. Sits on "Main Camera".
class gyro : public Behaviour {
public:
    float gyropower = 0; ///< Tilt: -1 is full left, 1 full right.

    void update() override;
};

} // namespace kickstand
