#pragma once

#include "platform/world.h"

namespace kickstand {

class Audio {
public:
    Audio(World&, SoundOutput) {}

    void update() {}
};

} // namespace kickstand
