#pragma once

#include "platform/world.h"

namespace kickstand {

class Animation {
public:
    explicit Animation(World&) {}

    void update() {}
};

} // namespace kickstand
