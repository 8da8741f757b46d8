#pragma once

#include "platform/world.h"

namespace kickstand {

class Physics2D {
public:
    explicit Physics2D(World&) {}

    void solve() {}
    void deliverContacts() {}
};

} // namespace kickstand
