#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// Runs `call` for `owner`, logging and counting a fault instead of passing it on.
void callGuarded(Behaviour& owner, const std::function<void()>& call);

/// A call into a behaviour that is dropped once the behaviour is gone: how buttons and services answer.
///
/// The target is a member of the owner, or a lambda. It gets the bound values and then, if it takes them,
/// the callback's own arguments; a timed sequence is started.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Target, class... Bound>
    Callback(Owner& owner, Target target, Bound... bound) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Target>)
            bind(owner, target, &owner, bound...);
        else
            bind(owner, target, bound...);
    }

    explicit operator bool() const { return bool(owner_); }

    void operator()(Args... args) const {
        if (owner_)
            callGuarded(*owner_, [&] { call_(args...); });
    }

private:
    template <class Target, class... Bound>
    void bind(Behaviour& owner, Target target, Bound... bound) {
        call_ = [&owner, target, bound...]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Target, Bound..., Args...>)
                callOrRun(owner, target, bound..., args...);
            else
                callOrRun(owner, target, bound...);
        };
    }

    Ref<Behaviour> owner_;
    std::function<void(Args...)> call_;
};

/// Callbacks that are called together, in the order they were added:
///
///     button.onClick.add(menu, &PaintMenu::choose, 3);
template <class... Args>
class Event {
public:
    template <class Owner, class Target, class... Bound>
    void add(Owner& owner, Target target, Bound... bound) {
        callbacks_.emplace_back(owner, target, bound...);
    }

    bool empty() const { return callbacks_.empty(); }
    void clear() { callbacks_.clear(); }

    void operator()(Args... args) const {
        for (const Callback<Args...>& callback : std::vector(callbacks_)) // a callback may change the list
            callback(args...);
    }

private:
    std::vector<Callback<Args...>> callbacks_;
};

} // namespace kickstand
