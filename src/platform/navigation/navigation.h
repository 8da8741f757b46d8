#pragma once

#include "platform/world.h"

namespace kickstand {

class Navigation {
public:
    explicit Navigation(World&) {}

    void beginScene() {}
    void update() {}
};

} // namespace kickstand
