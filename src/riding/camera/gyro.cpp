/*
 * Samples the device's tilt once per frame into a field for others to read.
 */
#include "riding/camera/gyro.h"

#include "platform/input/input.h"
#include "platform/world.h"

namespace kickstand {

void gyro::update() {
    gyropower = world().input().tilt();
}

} // namespace kickstand
