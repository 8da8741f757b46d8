/*
 * Decides when the behaviours of a scene run. A new behaviour waits in a queue until startPending
 * starts it, and then joins a list for each per-frame moment that it has not been excused from.
 * Sequences and repeats share one list of timers: resumeTimers takes out those that are due, and
 * fire runs them and puts back the ones that go on. Messages are matched by name against each
 * behaviour's table of operations.
 */
#include "platform/core/behaviours.h"

#include "platform/core/callback.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/world.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {

namespace {

struct MomentCall {
    std::string_view name;
    void (Behaviour::*member)();
};

// The rows must follow the order of Moment's values, because call picks one by index.
constexpr MomentCall kMoments[] = {{"fixedUpdate", &Behaviour::fixedUpdate},
                                   {"update", &Behaviour::update},
                                   {"lateUpdate", &Behaviour::lateUpdate},
                                   {"onGui", &Behaviour::onGui}};

/// A wait given as a float must end in the frame that it names, not one later.
constexpr double kTimerRounding = 1e-4;

} // namespace

void callGuarded(Behaviour& owner, const std::function<void()>& call) {
    owner.world().scene().behaviours().guard(owner, "callback", call);
}

std::vector<Ref<Behaviour>> Behaviours::behavioursOn(Object object) {
    std::vector<Ref<Behaviour>> found;
    if (object)
        for (Component* component : object.components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                found.emplace_back(behaviour);
    return found;
}

bool Behaviours::trySend(Object object, std::string_view operation) {
    bool reached = false;
    notify(object, operation, [&](Behaviour& behaviour) {
        const Operations table = behaviour.operations();
        // If a table lists a name twice, the first row wins.
        if (const auto row = std::ranges::find(table, operation, &Operation::name); row != table.end()) {
            reached = true;
            row->call(behaviour);
        }
    });
    return reached;
}

void Behaviours::send(Object object, std::string_view operation) {
    if (!trySend(object, operation))
        throw Fault(
            fmt::format("no behaviour on \"{}\" lists \"{}\" in operations()", object.name(), operation));
}

void Behaviours::call(Moment moment) {
    // Done before every moment, so that a behaviour created in update is started before lateUpdate
    // goes round.
    startPending();
    const MomentCall& moments = kMoments[int(moment)];
    byMoment_[int(moment)].forEach([&](Behaviour& behaviour) {
        guard(behaviour, moments.name, [&] { (behaviour.*moments.member)(); });
    });
}

void Behaviours::startPending() {
    // Goes by index because a push may move the vector's storage, which would break an iterator.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) { // a start may create more behaviours
        Behaviour* behaviour = unstarted_[i].tryGet();
        // A behaviour that is not live is dropped from the queue here, and enlist queues it again
        // when it is enabled. One that was queued twice is started once.
        if (!behaviour || !behaviour->isLive() || behaviour->started_)
            continue;
        // Must come before enlist, which would otherwise queue the behaviour again and keep this
        // loop going for ever.
        behaviour->started_ = true;
        // Listed before its start runs, so that a start which disables the behaviour also takes it
        // off the lists.
        enlist(*behaviour);
        guard(*behaviour, "start", [&] { behaviour->start(); });
    }
    unstarted_.clear();
}

void Behaviours::enlist(Behaviour& behaviour) {
    if (!behaviour.started_) {
        unstarted_.emplace_back(behaviour);
        return;
    }
    // Bit n stands for moment n: a value of 10, binary 1010, leaves out update and onGui.
    for (std::size_t moment = 0; moment < byMoment_.size(); ++moment)
        if (!(behaviour.unusedMoments_ & 1 << moment))
            byMoment_[moment].add(behaviour);
}

void Behaviours::dismiss(Behaviour& behaviour) {
    for (ComponentList<Behaviour>& list : byMoment_)
        list.remove(behaviour);
}

void Behaviours::excuse(Behaviour& behaviour, Moment moment) {
    // The bit outlasts dismiss, so enabling the behaviour again does not bring the moment back.
    behaviour.unusedMoments_ |= 1 << int(moment);
    byMoment_[int(moment)].remove(behaviour);
}

void Behaviours::run(Behaviour& owner, Sequence sequence) {
    // fire does not look at the due time, so the sequence runs up to its first wait before this
    // returns.
    fire({.owner = owner, .sequence = std::move(sequence)});
}

void Behaviours::repeat(Behaviour& owner, float first, float interval, std::function<void()> operation) {
    timers_.push_back({.owner = owner,
                       .due = clock_.levelTime() + first,
                       .repeated = std::move(operation),
                       .interval = interval});
}

void Behaviours::resumeTimers() {
    const double now = clock_.levelTime() + kTimerRounding;
    // A timer whose owner is gone counts as not waiting, so that it is taken out with the due ones
    // and dropped by fire.
    const auto isWaiting = [&](const Timer& timer) {
        return timer.owner && (timer.due > now || timer.notBeforeFrame > clock_.frameCount());
    };
    if (std::ranges::all_of(timers_, isWaiting))
        return;

    std::vector<Timer> due;
    // The list is emptied first and the due timers are kept apart, because the calls below may add
    // timers of their own.
    for (Timer& timer : std::exchange(timers_, {}))
        (isWaiting(timer) ? timers_ : due).push_back(std::move(timer));
    // Earliest first; timers due at the same moment keep their order in the list.
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (Timer& timer : due)
        fire(std::move(timer));
}

// A repeat due at 2.0 s with an interval of 0.5 that fires at 2.03 is next due at 2.5, not 2.53. A
// sequence counts its wait from the present level time.
void Behaviours::fire(Timer timer) {
    if (!timer.owner)
        return;
    // False for a sequence, so that it goes on only if resume says so, and one that throws is not
    // put back.
    bool goesOn = !timer.sequence;
    if (timer.sequence)
        guard(*timer.owner, "timed sequence", [&] { goesOn = timer.sequence->resume(); });
    else
        guard(*timer.owner, "repeating call", timer.repeated);
    if (!goesOn)
        return;

    // Repeats count from when they were due, so that they do not drift with the frames.
    timer.due =
        timer.sequence ? clock_.levelTime() + timer.sequence->waitingSeconds() : timer.due + timer.interval;
    // Even a wait of zero seconds lasts until the next frame, and a repeat that has fallen behind
    // catches up by one call a frame.
    timer.notBeforeFrame = clock_.frameCount() + 1;
    timers_.push_back(std::move(timer));
}

void Behaviours::clear() {
    unstarted_.clear();
    byMoment_ = {};
    timers_.clear();
    // With this emptied, a fault that was logged before can be logged again.
    reported_.clear();
}

// Counts every fault, but logs a line only the first time that exact text turns up.
void Behaviours::report(Behaviour& behaviour, std::string_view operation, std::string_view what) {
    ++faultCount_;
    const Object object = behaviour.object();
    const std::string line =
        fmt::format("fault in {} of {} on \"{}\": {}", operation, typeName(typeid(behaviour)),
                    object ? object.name() : "a destroyed object", what);
    if (reported_.insert(line).second) // a fault in `update` would otherwise fill the log
        log_.error(line);
}

} // namespace kickstand
