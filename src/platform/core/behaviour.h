#pragma once

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/core/sequence.h"
#include "platform/core/template.h"

namespace kickstand {

class Behaviour;
class Log;
class Prefs;

/// The start of a solid contact, as one of the two bodies meets it.
struct Collision {
    Object other;          ///< The object of the collider that was touched.
    Vec3 point;            ///< World space.
    Vec3 normal;           ///< World space, away from `other`.
    Vec3 relativeVelocity; ///< Of `other` as seen from this body, just before the contact; m/s.
};

/// A row of a behaviour's table of operations that messages may reach. Made by `operation`.
struct Operation {
    std::string_view name;
    void (*call)(Behaviour&);
};

using Operations = std::span<const Operation>;

/// A piece of the game's logic on an object. Override the moments that matter; the others cost nothing.
///
///     class Blinker : public Behaviour {
///         void start() override { send("blink"); }
///         Sequence blink() {
///             co_await wait(1);
///             find("lamp").setActive(false);
///         }
///         Operations operations() const override {
///             static constexpr Operation table[] = {operation<&Blinker::blink>("blink")};
///             return table;
///         }
///     };
class Behaviour : public Component {
public:
    /// Inside the creation of the copy, once its whole tree and its template's values exist.
    virtual void awake() {}

    /// Before the first step or frame, so that the creator can still set fields.
    virtual void start() {}

    /// Every physics step, before the solve.
    virtual void fixedUpdate();

    /// Every frame, paused ones included.
    virtual void update();

    /// Every frame, after animation.
    virtual void lateUpdate();

    /// Every frame, last: the moment for immediate-mode drawing.
    virtual void onGui();

    /// Between the posing of an animator on the same object and its inverse kinematics.
    virtual void onAnimatorIk() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(Object /*other*/) {}
    virtual void onTriggerStay(Object /*other*/) {}
    virtual void onTriggerExit(Object /*other*/) {}
    virtual void onCollisionEnter2D(Object /*other*/) {}
    virtual void onTriggerEnter2D(Object /*other*/) {}

    /// While the object can still be used. Not called when a whole scene ends.
    virtual void onDestroy() {}

    virtual Operations operations() const { return {}; }

    /// Starts a timed sequence, which runs at once up to its first wait.
    void run(Sequence sequence);

    /// Calls `operation` after `first` seconds and then every `interval`, for as long as the behaviour lives.
    void repeat(float first, float interval, std::function<void()> operation);

protected:
    static Wait wait(float seconds) { return {seconds}; }
    static Wait nextFrame() { return {}; }

    /// A message to the behaviour's own object.
    void send(std::string_view operation) const { object().send(operation); }

    /// The oldest active object of that name.
    Object find(std::string_view name) const;
    Object tryFind(std::string_view name) const;

    /// The `T` on the object of that name.
    template <class T>
    T& find(std::string_view name) const {
        return find(name).get<T>();
    }
    template <class T>
    T* tryFind(std::string_view name) const {
        return tryFind(name).tryGet<T>();
    }

    /// Active objects, oldest first.
    std::vector<Object> findAll(std::string_view name) const;
    std::vector<Object> findTagged(std::string_view tag) const;

    /// A copy named after its template, with "(Clone)" behind.
    Object instantiate(const Template& recipe, const Pose& pose = {}) const;
    Object instantiate(std::string_view templateName, const Pose& pose = {}) const;

    int sceneIndex() const;

    /// The scene changes when this frame ends.
    void loadScene(int index) const;
    void loadScene(std::string_view name) const;

    float deltaTime() const;
    float levelTime() const;
    void setTimeScale(float scale) const;

    Prefs& prefs() const;
    Random& random() const;
    Log& log() const;

private:
    friend class Behaviours;

    void onBirth() final;
    void onDeath() final;
    void onEnable() final;
    void onDisable() final;

    bool started_ = false;
    std::uint8_t unusedMoments_ = 0; ///< A bit for each per-frame moment that the class does not override.
};

/// Calls `function` for `owner`, and starts the result if that is a timed sequence.
template <class Function, class... Args>
void callOrRun(Behaviour& owner, Function&& function, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function, Args...>, Sequence>)
        owner.run(std::invoke(function, args...));
    else
        std::invoke(function, args...);
}

template <class Owner, class Result>
Owner& ownerOf(Result (Owner::*)(), Behaviour& behaviour) {
    return static_cast<Owner&>(behaviour);
}

template <auto member>
constexpr Operation operation(std::string_view name) {
    return {name, [](Behaviour& behaviour) { callOrRun(behaviour, member, ownerOf(member, behaviour)); }};
}

} // namespace kickstand
