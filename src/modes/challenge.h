// The goal of a numbered challenge, which marks it won and opens the next.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// The flag at the end of a numbered challenge, or the box past it in which the bike has to come to a stop.
/// Its object is "challengegoal", a trigger.
class ChallengeGoal : public Behaviour {
public:
    static constexpr float kStoppedBelow = 2; ///< As the speedometer shows it.

    int number = 1;          ///< The challenge, 1 to 350.
    bool stopInside = false; ///< Crossing is not enough.
    Object clock;            ///< The countdown, which stops at the goal.
    bool won = false;

    void onTriggerEnter(Object other) override;
    void onTriggerStay(Object other) override;

    /// The end menu's restart: this challenge from the start, or after a win the next one.
    void startAfresh();

private:
    void reach(Object other, bool isInside);
    void markWon();
};

} // namespace kickstand
