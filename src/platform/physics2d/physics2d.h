#pragma once

#include "platform/core/component_list.h"
#include "platform/core/object.h"

#include <memory>

namespace kickstand {

class Component2D;

/// Steps the components of body2d.h. A flat world holds a handful of bodies, so any change to its make-up
/// simply rebuilds it; while there are none it does not exist.
class Physics2D {
public:
    explicit Physics2D(World& world);
    ~Physics2D();

    void solve();
    void deliverContacts();

private:
    friend class Component2D;

    class Simulation;

    struct Touch {
        Object first, second;
        bool trigger = false;

        bool operator==(const Touch&) const = default;
    };

    World& world_;
    ComponentList<Component2D> components_;
    std::unique_ptr<Simulation> simulation_;
    std::vector<Touch> touching_;
    std::vector<Touch> begun_; ///< In the last step, and not delivered yet.
    bool stale_ = false;
};

} // namespace kickstand
