#pragma once

#include <coroutine>
#include <utility>

namespace kickstand {

/// A pause inside a timed sequence, in game seconds: it stands still while the time scale is 0.
struct Wait {
    float seconds = 0;
};

/// A timed sequence: an operation of a behaviour that waits with `co_await wait(seconds)`. Calling it only
/// makes it; `Behaviour::run`, a message or a callback starts it. It dies with its behaviour.
///
/// Take parameters by value: what a reference names may be gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        float waiting = 0;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait) {
            waiting = wait.seconds;
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_)
            handle_.destroy();
    }

    /// Runs up to the next wait; false when the sequence has ended instead.
    bool resume() {
        handle_.resume();
        return !handle_.done();
    }

    float waitingSeconds() const { return handle_.promise().waiting; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace kickstand
