#include "modes/countdowns.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "riding/bike_animation.h"
#include "riding/second_bike/bike_controller.h"
#include "shared/children.h"
#include "shared/keys.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

namespace kickstand {

namespace {

/// From each of these rides on, a challenge has that many seconds fewer.
constexpr struct {
    int fromRide;
    int seconds;
} kTimeCuts[] = {{416, 4}, {431, 2}};

/// A clock that has run out ends the run: the rider of the first kind of bike falls, the second kind of bike
/// crashes with its rider.
void endRun(BikeAnimation* rider, BikeController* bike) {
    if (rider)
        rider->kaatuunytt();
    else if (bike)
        bike->crash();
}

} // namespace

void timechallengetimer::start() {
    timetext = find<Text>("timeattacktext");
    repeat(1, 1, [this] { clock(); });
    for (const auto& cut : kTimeCuts)
        if (prefs().getInt(keys::ride) >= cut.fromRide)
            timer -= cut.seconds;
}

void timechallengetimer::clock() {
    if (timer <= 0)
        return;
    timetext->setText(joined(--timer, " S."));
    if (timer == 0)
        endRun(tryFind<BikeAnimation>("Player"), tryFind<BikeController>("mopo"));
}

void dailyevent::start() {
    timetext = find<Text>("timeattacktext");
    random = chosen >= 0 ? chosen : Behaviour::random().integer(0, kLayoutCount);
    showOnlyChild(object(), random, 0, kLayoutCount - 1);
}

void dailyevent::fixedUpdate() {
    if (goalMet)
        return;
    mytime -= kStepTime;
    timetext->setText(tenthsText(mytime) + " S. time left");
    if (mytime < 1) {
        endRun(tryFind<BikeAnimation>("Player"), tryFind<BikeController>("mopo"));
        object().destroy();
    }
}

void DailyEventGoal::onTriggerEnter(Object other) {
    if (other.root().name() != "mopo")
        return;
    BikeAnimation* rider = tryFind<BikeAnimation>("Player");
    dailyevent* event = nullptr;
    for (Object above = object().parent(); above && !event; above = above.parent())
        event = above.tryGet<dailyevent>();
    if (!rider || !event || event->goalMet || rider->runHasEnded())
        return;

    event->goalMet = true;
    CoinWallet(prefs()).add(kPrize);
    rider->rewardcoins = kPrize;
    rider->maaliin3();
    // A finish pays by the ride's selector, which is 0 for the daily event: the day's prize takes its place.
    find<Text>("menuinfoa").setText(joined("Congratulations!\n+", kPrize, " Coins"));
}

} // namespace kickstand
