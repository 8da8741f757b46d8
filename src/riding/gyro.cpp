#include "riding/gyro.h"

namespace kickstand {

void gyro::update() {}

} // namespace kickstand
