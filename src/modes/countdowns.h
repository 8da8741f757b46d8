// The two clocks that throw the rider when they run out. Both write to "timeattacktext".
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Text;

/// Counts a challenge down in whole seconds.
class timechallengetimer : public Behaviour {
public:
    int timer = 20; ///< Seconds left.

    void start() override;

private:
    void clock();

    Ref<Text> timetext;
};

/// Shows one of its object's first four children, the event's layouts, and destroys them all when time is up.
class dailyevent : public Behaviour {
public:
    static constexpr int kLayoutCount = 4;

    float mytime = 30;    ///< Seconds left.
    int random = 0;       ///< The layout that was drawn.
    int chosen = -1;      ///< A layout to show in place of a draw, when a restart asks for one.
    bool goalMet = false; ///< The clock has stopped for good.

    void start() override;
    void fixedUpdate() override;

private:
    Ref<Text> timetext;
};

/// The goal of a daily event's layout, on a trigger below it. Reaching it while the clock runs pays the day's
/// prize and ends the run as a victory.
class DailyEventGoal : public Behaviour {
public:
    static constexpr int kPrize = 3000;

    void onTriggerEnter(Object other) override;
};

} // namespace kickstand
