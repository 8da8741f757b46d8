#pragma once

#include "platform/world.h"

namespace kickstand {

class Graphics {
public:
    Graphics(World&, Renderer*) {}

    void beginScene() {}
    void update() {}
};

} // namespace kickstand
