#pragma once

#include "platform/render/overlay.h"
#include "platform/world.h"

namespace kickstand {

class Ui {
public:
    explicit Ui(World&) {}

    void beginScene() {}
    void handleInput() {}
    void beginImmediate() {}
    const Overlay& overlay() { return overlay_; }

private:
    Overlay overlay_;
};

} // namespace kickstand
