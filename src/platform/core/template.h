#pragma once

#include "platform/core/object.h"

#include <functional>

namespace kickstand {

/// A recipe for a tree of objects. Each copy is built afresh below a root that stands at the origin, and is
/// then moved to its place before any of its behaviours wakes.
struct Template {
    std::string name;
    std::function<void(Object root)> build;

    explicit operator bool() const { return bool(build); }
};

} // namespace kickstand
