#pragma once

#include "platform/render/overlay.h"
#include "platform/world.h"

namespace kickstand {

class Renderer {
public:
    Renderer() = default;

    void draw(Graphics&, const Overlay&, Vec2) {}
};

} // namespace kickstand
