/*
 * Fills the challenge window when shownumber matches one of the challenge pages, and returns
 * without a sound for other numbers. A row's state comes from the preferences, looked up by
 * challenge number, and a won challenge also scrolls the list.
 */
#include "garage/menu_hub.h"

#include "garage/ride_buttons.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr int kNumberChild = 2;

/// The list moves down by this share of the screen's height for each won challenge.
constexpr int kScrollDivisor = 28;

} // namespace

void showoptions2::fillChallengePage() {
    int page = 0;
    while (page < kChallengePageCount && challengePageCase(page) != shownumber)
        ++page;
    if (page == kChallengePageCount)
        return;

    find("levelmenu").child(0).setActive(true);
    playButtonSound();
    for (int index = 0; index < kChallengesPerPage; ++index) {
        const Object rowObject = contentlevels.child(index);
        rowObject.child(kNumberChild).get<Text>().setText(joined(index + 1));

        startchallenge& row = rowObject.get<startchallenge>();
        // Challenge numbers start at 1 and run on across pages, so page 1 begins at
        // kChallengesPerPage + 1.
        row.challengenumber = page * kChallengesPerPage + index + 1;
        row.iswon = prefs().getInt(keys::challengeWon(row.challengenumber)) == 1;
        row.check();
        if (row.iswon) {
            // The division drops the fraction: a screen 1080 pixels high gives 38 per won
            // challenge.
            const int pixels = int(world().screenSize().y) / kScrollDivisor;
            contentlevels.setPosition(contentlevels.position() - kUp * float(pixels));
        } else if (prefs().getInt(keys::challengeOpen(row.challengenumber)) == 1) {
            row.unlocked = true;
            row.showMarker(tyhja);
        }
    }
    moveWindow("levelmenu", kWindowOpen);
}

} // namespace kickstand
