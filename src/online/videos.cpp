/*
 * Shows rewarded videos, pays out for the finished ones, and sells a gas refill for coins. A play
 * method hands one of the HandleShowResult methods to the adverts service, which calls it with the
 * result, and a reward is granted only if wasFinished() agrees. The counts and grants are kept in
 * the prefs, and members such as videoswatched are working copies that must be kept in step with
 * them. ResumeVideoGate differs from the reward button in that the ride goes on whatever the
 * result was.
 */
#include "online/videos.h"

#include "garage/bike_record.h"
#include "garage/garage_controller.h"
#include "modes/pause_menu.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/bike_animation.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/service_settings.h"
#include "shared/wallet.h"

namespace kickstand {
namespace {

// Things are hidden here by moving them far away, and shown by moving them back.
constexpr Vec3 kButtonAway{9999, 9999, 9999};
constexpr Vec3 kOfferAway{9990, 0, 0};
constexpr Vec3 kCoinOfferAway{9990, 9990, 0};
constexpr Vec3 kCoinShopBelowOffer{0, -20, 0};

constexpr int kRefill = 10;
constexpr int kSmallRefill = 5;

constexpr std::string_view kNoVideoKey = "adsend";
constexpr std::string_view kBonusBikeKey = "bonusbike2";
constexpr std::string_view kFreeResumesKey = "videooswatched";

} // namespace

bool wasFinished(Log& log, VideoResult result) {
    switch (result) {
    case VideoResult::Finished: return true;
    case VideoResult::Skipped: log.warning("Video was skipped."); return false;
    case VideoResult::Failed: log.error("Video failed to show."); return false;
    }
    // Reached only by a value outside the enum, which earns nothing.
    return false;
}

// RewardedVideoButton

// The coin shop's offer goes for good once three are watched, not only until the garage is next entered.
void RewardedVideoButton::start() {
    if (sceneIndex() != SceneIndex::Garage)
        return;
    videoswatched = prefs().getInt(kVideosWatchedKey);
    // The offer may be absent from the scene. Two videos watched leave it in place, and three move
    // it away.
    if (const Object offer = tryFind("garageads2"); offer && videoswatched > kMostGarageVideos - 1)
        offer.setLocalPosition(kOfferAway);
}

void RewardedVideoButton::update() {
    if (!isgarage)
        return;
    // This is worked out anew on each update, so the button also goes away while a video is
    // showing, when the service reports none ready, and comes back afterwards.
    const bool offered = isReady() && videoswatched <= kMostGarageVideos - 1;
    nappi.setPosition(offered ? garageadsplacee.position() : kButtonAway);
}

Operations RewardedVideoButton::operations() const {
    static constexpr Operation table[] = {operation<&RewardedVideoButton::playvideo>("playvideo")};
    return table;
}

bool RewardedVideoButton::isReady() const {
    return world().adverts().isVideoReady(zoneId);
}

void RewardedVideoButton::show(void (RewardedVideoButton::*handler)(VideoResult)) {
    // If the video cannot begin, the handler has already run with Failed by the time this returns.
    world().adverts().showVideo(zoneId, {*this, handler});
}

void RewardedVideoButton::playvideo() {
    // The empty callback means that nothing here hears the result, so nothing can be granted for
    // it.
    if (isReady())
        world().adverts().showVideo(zoneId, {});
}

void RewardedVideoButton::playgaragevideo3() {
    if (isReady())
        show(&RewardedVideoButton::HandleShowResult2ab);
    else
        setText("garageads2text", "Try again soon");
}

void RewardedVideoButton::playgaragevideo() {
    // There is no readiness check: if another video is showing, the handler gets Failed at once,
    // logs it and repairs nothing.
    show(&RewardedVideoButton::HandleShowResult2a);
}

// The offer names what the grant pays, and promises no gas: nothing uses it up.
void RewardedVideoButton::rewardvideo() {
    if (!isReady()) {
        setText("doublecoinstext", "Try again later");
        return;
    }
    show(&RewardedVideoButton::HandleShowResult);
    setText("doublecoinstext",
            joined("Watch video\nGet ", find<BikeAnimation>("Player").rewardcoins, " coins"));
}

void RewardedVideoButton::playrefillvideo() {
    if (isReady()) {
        show(&RewardedVideoButton::HandleShowResult2);
        setText("refilltext2", "Watch video");
        return;
    }
    setText("refilltext2", "Try again later");
    if (const Object window = tryFind("refillwindow")) {
        // The child is picked by its place, so reordering the window's children would switch on a
        // different one.
        window.child(2).setActive(true);
        prefs().setInt(kNoVideoKey, 1);
    }
}

void RewardedVideoButton::playbonusvideo() {
    show(&RewardedVideoButton::HandleShowResult3);
}

void RewardedVideoButton::HandleShowResult2ab(VideoResult result) {
    if (!wasFinished(log(), result))
        return;
    coins = CoinWallet(prefs()).add(kGarageVideoCoins);
    setText("coins", std::to_string(coins));
    // The count goes on from the member that start() loaded, not from the prefs, so whatever else
    // raises the stored count must raise the member too.
    if (++videoswatched > kMostGarageVideos - 1)
        moveWindow("garageads2", kOfferAway);
    prefs().setInt(kVideosWatchedKey, videoswatched);
}

void RewardedVideoButton::HandleShowResult2a(VideoResult result) {
    if (!wasFinished(log(), result))
        return;
    // The cast needs the recorded parts to be the first PartSlot values, numbered from 0 without
    // gaps.
    for (int slot = 0; slot < kRecordedPartCount; ++slot)
        prefs().setInt(keys::partCondition(PartSlot(slot)), kNewCondition);
    garage().lataaosienkunnot();
}

void RewardedVideoButton::HandleShowResult(VideoResult result) {
    if (!wasFinished(log(), result))
        return;
    // The reward is read when the video ends, not when it was asked for, so the player's
    // BikeAnimation must still be in the scene then.
    oldcoins = CoinWallet(prefs()).add(find<BikeAnimation>("Player").rewardcoins);
    doublecoinswatched = prefs().getInt(kRideVideosKey) + 1;
    prefs().setInt(kRideVideosKey, doublecoinswatched);
    setText("coins", wholeText(oldcoins));
    loadScene(SceneIndex::Garage);
}

void RewardedVideoButton::HandleShowResult2(VideoResult result) {
    if (!wasFinished(log(), result))
        return;
    // This sets the amount and does not add to it: whatever was left is replaced by 5 or 10.
    prefs().setInt(kGasKey, find<restart>("restart").isoldnow ? kSmallRefill : kRefill);
    loadScene(SceneIndex::Garage);
}

// The copy that the garage's coin videos count on goes up too, or the next of them would write the count back
// without this one.
void RewardedVideoButton::HandleShowResult3(VideoResult result) {
    if (!wasFinished(log(), result))
        return;
    // Counted from the prefs, because start() loads the member only in the garage and elsewhere it
    // would still be 0.
    const int watched = videoswatched = prefs().getInt(kVideosWatchedKey) + 1;
    prefs().setInt(kVideosWatchedKey, watched);
    // After the seventh video the text asks for 3 more. From the tenth on, the unlock below runs,
    // and repeating it writes the same values.
    if (watched < kVideosForBonusBike) {
        setText("videobikepreviewtext",
                joined("Watch\n", kVideosForBonusBike - watched, " videos\nto unlock"));
        return;
    }
    prefs().setInt(kBonusBikeKey, 1);
    // The key comes out as "unlocked18".
    prefs().setInt(joined("unlocked", kBonusBike), 1);
    setText("videobikepreviewtext", "?");
}

// ResumeVideoGate

void ResumeVideoGate::playrefillvideo() {
    useOrWatch(&ResumeVideoGate::HandleShowResult, false);
}

void ResumeVideoGate::playrefillvideo2() {
    useOrWatch(&ResumeVideoGate::HandleShowResultb, true);
}

void ResumeVideoGate::playvideo() {
    world().adverts().showVideo(zoneId, {});
}

// Stored counts of 0, 1 and 2 let the ride go on free and leave 1, 2 and 3. At 3 a video is asked
// for, and finishing it sets the count back to 0, which gives three more free uses. A skipped or
// failed one leaves 3, so the next use asks again. With no video ready, the ride resumes without
// one and the count stays.
void ResumeVideoGate::useOrWatch(void (ResumeVideoGate::*handler)(VideoResult), bool toGarage) {
    videooswatched = prefs().getInt(kFreeResumesKey);
    if (videooswatched < kFreeUses) {
        prefs().setInt(kFreeResumesKey, ++videooswatched);
        resume(toGarage);
    } else if (world().adverts().isVideoReady(zoneId)) {
        world().adverts().showVideo(zoneId, {*this, handler}); // the ride stays as it is until the end
    } else {
        resume(toGarage);
    }
}

void ResumeVideoGate::HandleShowResult(VideoResult result) {
    if (wasFinished(log(), result))
        prefs().setInt(kFreeResumesKey, videooswatched = 0);
    // Outside the check on purpose: a skipped or failed video must not leave the ride stopped.
    resume(false);
}

void ResumeVideoGate::HandleShowResultb(VideoResult result) {
    if (wasFinished(log(), result))
        prefs().setInt(kFreeResumesKey, videooswatched = 0);
    resume(true);
}

void ResumeVideoGate::resume(bool toGarage) {
    setTimeScale(1);
    if (toGarage)
        loadScene(SceneIndex::Garage);
}

// coinoffer

void coinoffer::buygas() {
    CoinWallet wallet(prefs());
    // Noted before the spending, so it is the balance before the purchase, and it is updated even
    // when the coins do not suffice.
    coins = wallet.balance();
    if (!wallet.trySpend(prize))
        return;
    // Reached only once the price has been taken. As with the video refill, the amount is set, not
    // added.
    prefs().setInt(kGasKey, kSmallRefill);
    loadScene(SceneIndex::Garage);
}

void coinoffer::openshop() {
    find("coinoffers").setLocalPosition(kCoinOfferAway);
    find("shopmenu").setLocalPosition(kCoinShopBelowOffer);
}

void coinoffer::close() {
    find("coinoffers").setLocalPosition(kCoinOfferAway);
}

// The interstitials

void InterstitialSetup::start() {
    // The service still wants a callback, but nothing here waits for it.
    world().adverts().initialiseInterstitials({*this, [] {}});
}

void InterstitialLoader::RequestInterstitial() {
    // The unit from the service settings replaces whatever the member held before.
    interstitial = ServiceSettings::of(world().assets()).interstitialUnit;
    world().adverts().loadInterstitial(interstitial);
}

} // namespace kickstand
