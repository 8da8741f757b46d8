#pragma once

#include "platform/world.h"

namespace kickstand {

class Physics {
public:
    explicit Physics(World&) {}

    void beginScene() {}
    void beginStep() {}
    void solve() {}
    void deliverContacts() {}
    void interpolate(float) {}
};

} // namespace kickstand
