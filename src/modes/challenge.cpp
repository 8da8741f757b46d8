/*
 * A trigger event that passes the tests in reach wins the challenge once: the countdown is
 * destroyed, the win is stored, the next challenge is opened and the rider's finish is played.
 * startAfresh later uses the same won flag to pick the ride to load.
 */
#include "modes/challenge.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/bike_animation.h"
#include "riding/bike_control.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr int kChallengesPerPage = 50;

} // namespace

void ChallengeGoal::onTriggerEnter(Object other) {
    reach(other, false);
}

void ChallengeGoal::onTriggerStay(Object other) {
    reach(other, true);
}

void ChallengeGoal::reach(Object other, bool isInside) {
    // Enter events count for a plain goal and stay events for a stopping one, so a bike can roll
    // into the box and win when it has slowed down there.
    if (won || other.root().name() != "mopo" || isInside != stopInside)
        return;
    const BikeControl* bike = other.root().tryGet<BikeControl>();
    // The absolute value makes a bike rolling backwards slow down too.
    if (!bike || !bike->ready || (stopInside && std::abs(bike->speed) >= kStoppedBelow))
        return;

    won = true;
    clock.destroy();
    markWon();
    BikeAnimation& rider = find<BikeAnimation>("Player");
    if (number % kChallengesPerPage == 0)
        rider.maaliin3();
    else
        rider.maaliin1();
    if (number == RideSelector::LastChallenge)
        find<Text>("menurestarttext").setText("Restart");
}

void ChallengeGoal::markWon() {
    prefs().setInt(keys::challengeWon(number), 1);
    const int next = number + 1;
    // Winning again does not count the next challenge as opened twice, and the last challenge has
    // none to open.
    if (next > RideSelector::LastChallenge || prefs().getInt(keys::challengeOpen(next)) == 1)
        return;
    prefs().setInt(keys::challengeOpen(next), 1);
    prefs().setInt(keys::challengesOpened, prefs().getInt(keys::challengesOpened) + 1);
}

void ChallengeGoal::startAfresh() {
    // The ride is stored before the scene loads. After challenge 7 is won it becomes 8; the last
    // challenge is simply ridden again.
    if (won && number < RideSelector::LastChallenge)
        prefs().setInt(keys::ride, number + 1);
    bikespawn& popups = find<bikespawn>("bikespawn");
    popups.loadingtext = "Loading track...\n";
    popups.makeloading();
    setTimeScale(1);
    loadScene(SceneIndex::Town);
}

} // namespace kickstand
