#pragma once

#include <stdexcept>

namespace kickstand {

/// A broken promise of the scene: a dead handle, a missing object, child or behaviour. The engine catches it
/// where it called the behaviour, logs it and goes on, so only that one operation stops. Never catch one to
/// guard a look-up: use the `try` form and test the result.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kickstand
