/*
 * Shows short messages by copying a prefab onto the canvas and writing text into the copy. The
 * spawn methods choose wording, row and sometimes a longer life; showPopup and showCentred do the
 * placing, both through copyOntoCanvas. Nothing here keeps hold of a popup: once shown, it counts
 * its own steps and removes itself. The messages only announce rewards, and no method here changes
 * coins or experience.
 */
#include "riding/spawn/bike_spawn.h"

#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/ride_rules.h"
#include "riding/spawn/popups.h"
#include "shared/number_text.h"

namespace kickstand {

namespace {

// The rows that popups appear in: canvas units above the middle of the screen.
constexpr float kTop = 220;
constexpr float kReward = -140;
constexpr float kNotice = -160;
constexpr float kRoom = -200;
constexpr float kBottom = -220;

constexpr Vec2 kTrickCoinsAt{0.3f, 0.1f}; ///< Shares of the screen's width and height.

std::string experienceText(int points) {
    return joined("+", points, " exp");
}

} // namespace

// The local pose is kept while the parent changes, so the recipe's own scale and rotation count
// relative to the canvas. Its position is then cleared to the canvas's origin, from which callers
// place it.
Object bikespawn::copyOntoCanvas(const Template& recipe) {
    return copyAtCanvas(recipe).setParent(find("Canvas"), Keep::LocalPose).setLocalPosition({});
}

// Inside the body, coinprefab means the member that holds the recipe and hides the class of the
// same name, which is why the last line has to say "class coinprefab". The behaviour is returned
// so that a caller can still change its lifetime before the first step.
coinprefab& bikespawn::showPopup(float height, std::string_view text) {
    const Object popup = copyOntoCanvas(coinprefab).setLocalPosition({0, height, 0});
    popup.get<Text>().setText(text);
    return popup.get<class coinprefab>();
}

// The text belongs to the copy's first child, not to the copy itself as in showPopup. The copy is
// returned so that a caller can reach its other behaviours, such as its timer.
Object bikespawn::showCentred(const Template& recipe, std::string_view text) {
    const Object copy = copyOntoCanvas(recipe);
    copy.child(0).get<Text>().setText(text);
    return copy;
}

void bikespawn::spawncoins() {
    // The row passed in is overwritten by a world position: on a screen of 2000 by 1000 the popup
    // lands at 600, 100.
    showPopup(0, "+" + wholeText(coins)).object().setPosition({kTrickCoinsAt * world().screenSize(), 0});
}

void bikespawn::spawndrifttext() {
    const ScoreLap& lap = find<ScoreLap>("driftmaali");
    const std::string result =
        "Time penalty: " + wholeText(lap.timePenalty()) + "\nTotal score: " + wholeText(lap.totalscore());
    // Starting at -200 with the default maxtime of 50, the popup is removed on step 251 instead of
    // step 51.
    showPopup(kReward, result).mytime = -200;
}

void bikespawn::spawndrifttext2() {
    showPopup(kReward, "Time : " + tenthsText(find<ScoreLap>("driftmaali").time)).mytime = -200;
}

void bikespawn::spawncoinslap() {
    showPopup(kTop, "Laptime: " + tenthsText(laptime) + " S.\n+10k coins").maxtime = 200;
}

void bikespawn::spawnmaainfo2() {
    showPopup(kTop, "Hold Clutch & Throttle.\nThen release Clutch to start drifting").maxtime = 400;
}

void bikespawn::spawncheckpoint2() {
    showPopup(kRoom, joined("Lap\n Score: ", multicoins)).maxtime = 400;
}

// clang-format off
void bikespawn::makeloading()          { showCentred(loadingicon, loadingtext); }
void bikespawn::makeloading2()         { showCentred(loadingicon2, loadingtext); }

void bikespawn::spawncoinsbowling()    { showPopup(kReward, "Bowling +100 Coins"); }
void bikespawn::spawncoinsbowling2()   { showPopup(kReward, "Moped cathched"); }
void bikespawn::spawncoinsbowling3()   { showPopup(kReward, "Moped cathched! + 100 coins"); }
void bikespawn::spawncantpaint()       { showPopup(kReward, "Cant paint police"); }
void bikespawn::spawncoinsnear()       { showPopup(kReward, "Near wheelie +200 Coins"); }
// The three experience popups differ by factor: with expkerroin at 2 they read "+2 exp", "+6 exp"
// and "+10 exp".
void bikespawn::spawnexp()             { showPopup(kReward, experienceText(expkerroin)); }
void bikespawn::spawnexp2()            { showPopup(kReward, experienceText(3 * expkerroin)); }
void bikespawn::spawnexp3()            { showPopup(kReward, experienceText(5 * expkerroin)); }

void bikespawn::spawnstuntcoins3()     { showPopup(kNotice, "+50 Clutch bomb!"); }
void bikespawn::spawnhidden()          { showPopup(kNotice, "Hidden item!\n+10000 coins"); }
void bikespawn::spawnstorebike2()      { showPopup(kNotice, "Repair your bike first"); }
void bikespawn::spawnstorebike()       { showPopup(kNotice, "You have bike in use\nStore or sell\nold bike first"); }
// Each number of the countdown is a popup of its own, and the pace is up to the caller, since
// nothing here waits.
void bikespawn::spawnkisaalkaa()       { showPopup(kNotice, "Starting race in 3"); }
void bikespawn::spawnkisaalkaa2()      { showPopup(kNotice, "Starting race in 2"); }
void bikespawn::spawnkisaalkaa3()      { showPopup(kNotice, "Starting race in 1"); }
void bikespawn::spawnstuntcoins5()     { showPopup(kNotice, plainText(coins) + "+ Tail to ground!"); }
void bikespawn::spawncoinspoltto()     { showPopup(kNotice, "+" + wholeText(coins) + " Coins"); }

void bikespawn::spawncheckpointreset() { showPopup(kRoom, "Reset"); }

void bikespawn::spawncoinswheelie()    { showPopup(kBottom, "+200 Near wheelie Coins"); }
void bikespawn::spawncheckpoint()      { showPopup(kBottom, "+5000 Coins"); }
void bikespawn::spawnkuljetus()        { showPopup(kBottom, "+5000 Taxi Coins"); }
// clang-format on

} // namespace kickstand
