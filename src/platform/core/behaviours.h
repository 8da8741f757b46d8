#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/component_list.h"

#include <array>
#include <optional>
#include <unordered_set>

namespace kickstand {

/// The moments that come round every step or frame.
enum class Moment { FixedUpdate, Update, LateUpdate, Gui };

/// Makes every call from the engine into the game's behaviours, and keeps their faults from spreading.
class Behaviours {
public:
    Behaviours(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

    /// Faults since the world was made. A shipped scene has none.
    int faultCount() const { return faultCount_; }

    template <class Call>
    void guard(Behaviour& behaviour, std::string_view operation, Call&& call) {
        try {
            call();
        } catch (const std::exception& fault) {
            report(behaviour, operation, fault.what());
        }
    }

    /// Calls `call(Behaviour&)` for each behaviour on `object`: how services report contacts and the like.
    template <class Call>
    void notify(Object object, std::string_view operation, Call&& call) {
        for (const Ref<Behaviour>& behaviour : behavioursOn(object))
            if (behaviour)
                guard(*behaviour, operation, [&] { call(*behaviour); });
    }

    /// Reaching no behaviour is a fault for the first, and false for the second.
    void send(Object object, std::string_view operation);
    bool trySend(Object object, std::string_view operation);

    /// Starts the behaviours that have become live, and then gives all of them the moment.
    void call(Moment moment);
    void startPending();

    /// Goes on with the timed sequences and repeating calls that are due.
    void resumeTimers();

    /// Forgets everything that belonged to the scene that is ending.
    void clear();

private:
    friend class Behaviour;

    /// A waiting sequence, or a repeating call.
    struct Timer {
        Ref<Behaviour> owner;
        double due = 0;
        long notBeforeFrame = 0;
        std::optional<Sequence> sequence;
        std::function<void()> repeated;
        float interval = 0;
    };

    static std::vector<Ref<Behaviour>> behavioursOn(Object object);

    void enlist(Behaviour& behaviour);
    void dismiss(Behaviour& behaviour);
    void excuse(Behaviour& behaviour, Moment moment);
    void run(Behaviour& owner, Sequence sequence);
    void repeat(Behaviour& owner, float first, float interval, std::function<void()> operation);
    void fire(Timer timer);
    void report(Behaviour& behaviour, std::string_view operation, std::string_view what);

    const Clock& clock_;
    Log& log_;
    std::vector<Ref<Behaviour>> unstarted_;
    std::array<ComponentList<Behaviour>, 4> byMoment_;
    std::vector<Timer> timers_;
    std::unordered_set<std::string> reported_;
    int faultCount_ = 0;
};

} // namespace kickstand
