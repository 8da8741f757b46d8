#pragma once

#include "platform/core/object.h"

#include <type_traits>

namespace kickstand {

/// Counts the lives of a pooled slot, so that a handle can tell whether what it named is still there.
struct Lifeline {
    std::uint32_t generation = 0;
};

/// Something attached to an object: a body, a renderer, a button or one of the game's behaviours.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object object() const { return object_; }
    World& world() const { return *world_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on an active object whose tree is completely built.
    bool isLive() const { return live_; }

    /// Takes this component off its object. Its memory lasts until the end of the frame.
    void remove();

protected:
    /// The component has become live, or has stopped being live (which includes being destroyed).
    virtual void onEnable() {}
    virtual void onDisable() {}

    /// The world pose of a live component's object has changed. It is reported once, and not again until the
    /// world pose has been read.
    virtual void onMoved() {}

    /// A live component's object, or one of its ancestors, has a new parent.
    virtual void onReparented() {}

private:
    friend class Scene;
    friend struct Node;
    template <class T>
    friend class Ref;

    /// The first time that the component's object is built and active.
    virtual void onBirth() {}

    /// Just before a born component is destroyed or removed.
    virtual void onDeath() {}

    Object object_;
    World* world_ = nullptr;
    Lifeline* lifeline_ = nullptr; ///< Null once the component is dead.
    bool enabled_ = true;
    bool built_ = false;
    bool born_ = false;
    bool live_ = false;
};

[[noreturn]] void throwDeadRef(const std::type_info& type);

/// A handle to a component. It tests false once the component is gone, and using it then is a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& component) : Ref(&component) {}
    Ref(T* component) : component_(component) {
        lifeline_ = component ? static_cast<const Component*>(component)->lifeline_ : nullptr;
        generation_ = lifeline_ ? lifeline_->generation : 0;
    }

    explicit operator bool() const { return lifeline_ && lifeline_->generation == generation_; }

    /// The component, or null when it is gone.
    T* tryGet() const { return *this ? component_ : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            throwDeadRef(typeid(T));
        return *component_;
    }

    bool operator==(const Ref& other) const { return tryGet() == other.tryGet(); }

private:
    T* component_ = nullptr;
    const Lifeline* lifeline_ = nullptr;
    std::uint32_t generation_ = 0;
};

template <class T, class... Args>
T& Object::add(Args&&... args) const {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(attach(new T(static_cast<Args&&>(args)...)));
}

template <class T>
T* Object::tryGet() const {
    if (*this)
        for (Component* component : components())
            if (T* match = dynamic_cast<T*>(component))
                return match;
    return nullptr;
}

template <class T>
T& Object::get() const {
    if (T* match = tryGet<T>())
        return *match;
    throwMissing(typeid(T));
}

template <class T>
std::vector<T*> Object::getAllBelow() const {
    std::vector<T*> matches;
    for (Object object : subtree())
        for (Component* component : object.components())
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
    return matches;
}

} // namespace kickstand
