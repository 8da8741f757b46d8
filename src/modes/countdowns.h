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

    float mytime = 30; ///< Seconds left.
    int random = 0;    ///< The layout that was drawn.

    void start() override;
    void fixedUpdate() override;

private:
    Ref<Text> timetext;
};

} // namespace kickstand
