#pragma once

#include "platform/world.h"

namespace kickstand {

class Input {
public:
    Input() = default;

    void beginFrame() {}
};

} // namespace kickstand
