/*
 * Defines the 54 achievements as a table of targets over saved records and runs the rows that
 * display and pay them. A row holds only its number, which leads to a table entry and to a saved
 * claim flag. Refreshing a row picks one of three states: claimed, claimable or still in progress.
 * Taking the reward tests the saved data again, so it does not depend on the row having been
 * refreshed first.
 */
#include "garage/menus/achievements.h"

#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

namespace kickstand {
namespace {

// Positions among the row's children. Reordering them in the scene would send the text or the
// picture to the wrong object.
constexpr int kButtonChild = 0;
constexpr int kProgressChild = 2;

// The threshold is given apart from the target because a float record is compared with it by a
// strict "greater than". With target 1000 and threshold 999, a record of 999.5 already counts as
// reached.
constexpr Achievement whole(std::string_view key, int target, float threshold) {
    return {key, Achievement::Whole, target, threshold};
}

// As `whole`, but progress is written with a decimal. For target 10 the threshold is 9.99, so a
// float that lands slightly under 10 still passes.
constexpr Achievement tenths(std::string_view key, int target, float threshold) {
    return {key, Achievement::Tenths, target, threshold};
}

// Needs no threshold, since an int can be compared with the target exactly.
constexpr Achievement count(std::string_view key, int target) {
    return {key, Achievement::Count, target};
}

// clang-format off
constexpr Achievement kAchievements[] = {
    whole(keys::wheelieRecord, 1000, 999),      whole(keys::wheelieRecord, 5000, 4999),
    whole(keys::wheelieRecord, 10000, 10000),   whole(keys::wheelieRecord, 50000, 50000),
    whole(keys::endoRecord, 100, 99),           whole(keys::endoRecord, 200, 199),
    whole(keys::endoRecord, 500, 499),          whole(keys::endoRecord, 1000, 999),
    tenths(keys::totalWheelies, 1, 0.99f),      tenths(keys::totalWheelies, 10, 9.99f),
    tenths(keys::totalWheelies, 100, 99.99f),   tenths(keys::totalWheelies, 1000, 999.99f),
    count(keys::stuntsDone, 50),                count(keys::stuntsDone, 200),
    count(keys::stuntsDone, 1000),              count(keys::stuntsDone, 5000),
    count(keys::flipsDone, 5),                  count(keys::flipsDone, 20),
    count(keys::flipsDone, 100),                count(keys::flipsDone, 500),
    count(keys::donutsDone, 5),                 count(keys::donutsDone, 20),
    count(keys::donutsDone, 100),               count(keys::donutsDone, 500),
    count(keys::loopsDone, 5),                  count(keys::loopsDone, 20),
    count(keys::loopsDone, 100),                count(keys::loopsDone, 500),
    count(keys::challengesOpened, 10),          count(keys::challengesOpened, 50),
    count(keys::challengesOpened, 100),         count(keys::challengesOpened, 200),
    count(keys::upgradesBought, 10),            count(keys::upgradesBought, 50),
    count(keys::upgradesBought, 100),           count(keys::upgradesBought, 200),
    count(keys::bikesBought, 10),               count(keys::bikesBought, 20),
    count(keys::videosSeen, 10),                count(keys::videosSeen, 20),
    count(keys::videosSeen, 50),                count(keys::videosSeen, 100),
    // The laps' rows show the count that they test, the one that the laps write.
    count(keys::lapsDone, 5),                   count(keys::lapsDone, 20),
    count(keys::lapsDone, 50),                  count(keys::lapsDone, 100),
    count(keys::wheelieTopSpeed, 100),          count(keys::wheelieTopSpeed, 200),
    count(keys::wheelieTopSpeed, 300),          count(keys::wheelieTopSpeed, 400),
    count(keys::bowlings, 10),                  count(keys::bowlings, 20),
    count(keys::bowlings, 50),                  count(keys::bowlings, 100),
};
// clang-format on
static_assert(std::size(kAchievements) == kAchievementCount);

// Number 7 gives "achidone7". The flag belongs to the position in the table, so inserting or
// reordering entries would move existing claims to other achievements.
std::string claimedKey(int number) {
    return joined("achidone", number);
}

} // namespace

const Achievement* Achievement::numbered(int number) {
    // Numbers count from 1 and the table from 0: number 1 is entry 0, number 54 is entry 53, and 0
    // or 55 gives null. The static_assert on the table's size keeps this range check in step with
    // it.
    return number >= 1 && number <= kAchievementCount ? &kAchievements[number - 1] : nullptr;
}

bool Achievement::isClaimed(const Prefs& prefs, int number) {
    return prefs.getInt(claimedKey(number)) == 1;
}

float Achievement::value(const Prefs& prefs) const {
    // The record kind also decides how the key is read, so an entry must be built with the helper
    // that matches the type its key is saved as.
    return record == Count ? float(prefs.getInt(key)) : prefs.getFloat(key);
}

bool Achievement::isReached(const Prefs& prefs) const {
    // A count is reached at its target, so 50 stunts are enough for 50; a float must be above its
    // threshold.
    return record == Count ? prefs.getInt(key) >= target : prefs.getFloat(key) > threshold;
}

std::string Achievement::progressText(const Prefs& prefs) const {
    // A reached record is written as target over target, so 73 stunts for a target of 50 read
    // "50/50" and not "73/50".
    if (isReached(prefs))
        return joined(target, "/", target);
    if (record == Count)
        return joined(prefs.getInt(key), "/", target);
    return joined(record == Whole ? wholeText(value(prefs)) : tenthsText(value(prefs)), "/", target);
}

bool achi::isClaimable() const {
    const Achievement* achievement = Achievement::numbered(achinumber);
    // The null test comes first because the number may be outside the table; the later tests rely
    // on it.
    return achievement && achievement->isReached(prefs()) && !Achievement::isClaimed(prefs(), achinumber);
}

void achi::check() {
    const Achievement* achievement = Achievement::numbered(achinumber);
    if (!achievement)
        return;
    // The claim is tested before the record, since a claimed achievement normally still counts as
    // reached and would otherwise be offered again.
    if (Achievement::isClaimed(prefs(), achinumber))
        show("", done, false);
    else if (achievement->isReached(prefs()))
        show(achievement->progressText(prefs()), cash, true);
    else
        object().child(kProgressChild).get<Text>().setText(achievement->progressText(prefs()));
}

// Tests the claim again instead of relying on the button's state, so a repeated call pays nothing.
void achi::take() {
    if (!isClaimable())
        return;
    // The claim is saved before the coins are added. From here on `isClaimable` is false for this
    // number.
    prefs().setInt(claimedKey(achinumber), 1);
    show("", done, false);
    const int coins = CoinWallet(prefs()).add(kAchievementReward);
    find<sound1>("sound1").soitaosto();
    setText("coins", coinText(coins));
}

// Sets all three parts of a row at once, for the claimed and claimable states. A row in progress
// changes only its text and leaves the button as it was.
void achi::show(std::string_view progress, const Sprite& picture, bool claimable) {
    object().child(kProgressChild).get<Text>().setText(progress);
    const Object button = object().child(kButtonChild);
    button.get<Image>().sprite = picture;
    button.get<Button>().interactable = claimable;
}

} // namespace kickstand
