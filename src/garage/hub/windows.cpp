/*
 * Opens and closes the hub's windows from two tables, openings for showopti and closings for
 * hideoptions, both searched by shownumber. perform takes the first row with that number and works
 * through its fields in a fixed order, ending with the row's own method for whatever the fields
 * can't express. After the table showopti also tries the challenge pages and the ride launches,
 * which ignore numbers that aren't theirs. Methods here share state through the garage object, the
 * preferences and the named windows in the scene.
 */
#include "garage/menu_hub.h"

#include "garage/garage_controller.h"
#include "garage/menus/sell_menu.h"
#include "garage/model_record.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"
#include "shared/number_text.h"
#include "shared/scenes.h"

#include <optional>

namespace kickstand {
namespace {

// An empty window name marks an unused slot that perform skips, so a row may list fewer moves than
// the array holds.
struct Move {
    std::string_view window;
    Vec3 localPosition;
};

constexpr Move kPaintAside{"paintmenu", kWindowAsideRaised};
constexpr Move kPaintFarAside{"paintmenu", kWindowFarAsideRaised};
constexpr Move kPartsAside{"partsmenu", kWindowAsideRaised};
// The same window as in kPartsAside at another resting place; the rows for the bike shop and the
// parking hall use this one.
constexpr Move kPartsLevel{"partsmenu", kWindowAside};
constexpr Move kSaleAside{"sellmenu", kWindowAsideRaised};
constexpr Move kBikeMenuAside{"bikesmenu", kWindowAsideRaised};
constexpr Move kStatisticsAside{"mystatswindow", kWindowFarAside};
constexpr Move kRankingsOpen{"dailyrankingmenu", kWindowOpen};

// closeChallenges puts the list back here. fillChallengePage moves it down from wherever it
// stands, so without the reset the shifts for won challenges would add up with each opening.
constexpr Vec3 kChallengeListRest{0, 14809, 0};

// The rows differ only in x. Closing the tuning window uses 0.13, which gives the same point as
// kPivotAtLaunch in the ride launches.
constexpr Vec3 pivotAt(float x) {
    return {x, -4.8f, 40.31f};
}

} // namespace

/// What a press does, in the order of the fields.
struct showoptions2::WindowCase {
    int number = 0;
    // Set on the stand rows because their methods play the button sound themselves, and it would
    // otherwise sound twice. On rows such as Pause the press makes no sound at all.
    bool silent = false;
    std::array<Move, 5> moves{};
    std::string_view atMenuParent{}; ///< A window that opens at the marker "menuparent".
    // Left empty, the garage keeps its current value; false and true are both written.
    std::optional<bool> working{};
    // Left empty, the camera pivot stays where it is. Vec3(0) is a real target, used when the shop
    // and the parking hall close.
    std::optional<Vec3> pivot{};
    // Runs after the other fields and may be null, as on rows that only move windows.
    void (showoptions2::*then)() = nullptr;
};

// clang-format off
std::span<const showoptions2::WindowCase> showoptions2::openings() {
    using Hub = showoptions2;
    // A number should have one row, since perform stops at the first match. The ranking rows share
    // showRankingList, which reads shownumber again to tell them apart.
    static constexpr WindowCase cases[] = {
        {.number = HubCase::RideChoice, .moves = {{{"levelwindow", kWindowOpen}}},
         .then = &Hub::selectDisplayedModel},
        {.number = HubCase::PartsMenu, .moves = {kPaintAside}, .atMenuParent = "partsmenu"},
        {.number = HubCase::PaintStand, .silent = true, .then = &Hub::togglePaintStand},
        {.number = HubCase::DecalStand, .silent = true, .then = &Hub::openDecalStand},
        {.number = HubCase::Tuning, .moves = {kPaintFarAside, kPartsAside, kSaleAside}, .working = false,
         .pivot = pivotAt(1)},
        {.number = HubCase::Statistics, .moves = {{{"mystatswindow", kWindowOpen}, kPaintFarAside, kPartsAside}},
         .then = &Hub::fillStatistics},
        {.number = HubCase::CoinShop, .moves = {{{"shopmenu", kWindowOpen}}}},
        {.number = HubCase::Name, .moves = {{{"namemenu", kWindowOpen}}}},
        {.number = HubCase::Pause, .silent = true, .moves = {{{"gamemenu", kWindowOpen}}}, .then = &Hub::pause},
        {.number = HubCase::BikeMenu, .moves = {{kPaintAside, {"bikesmenu", kWindowOpen}, kPartsAside}},
         .working = false},
        {.number = HubCase::BikeShop,
         .moves = {{kPartsLevel, {"bikeshopwindow", kWindowOpen}, kPaintAside, kSaleAside}},
         .then = &Hub::openBikeShop},
        {.number = HubCase::ParkingHall,
         .moves = {{kPartsLevel, {"bikeshopwindow", kWindowOpen}, kPaintAside, kSaleAside}},
         .then = &Hub::openParkingHall},
        {.number = HubCase::PaintMenu, .moves = {kBikeMenuAside, kPartsAside}, .atMenuParent = "paintmenu"},
        {.number = HubCase::PaintMenuAgain, .moves = {kBikeMenuAside, kPartsAside}, .atMenuParent = "paintmenu"},
        {.number = HubCase::Sale, .moves = {{{"sellmenu", kWindowOpen}, kPartsAside, kPaintAside}},
         .then = &Hub::offerSale},
        {.number = HubCase::Gearbox,
         .moves = {{kPartsAside, kPaintAside, kSaleAside, {"activatemanual", kWindowOpen}}},
         .pivot = pivotAt(0), .then = &Hub::hideCameraProp},
        {.number = HubCase::WheelieRanking,
         .moves = {kRankingsOpen, kStatisticsAside, kPaintFarAside, kPartsAside}, .then = &Hub::showRankingList},
        {.number = HubCase::DriftRanking, .then = &Hub::showRankingList},
        {.number = HubCase::EndoRanking, .then = &Hub::showRankingList},
        {.number = HubCase::EndlessRanking,
         .moves = {kStatisticsAside, kPaintFarAside, kPartsAside, kSaleAside}, .then = &Hub::showRankingList},
        {.number = HubCase::RankingList,
         .moves = {kRankingsOpen, kStatisticsAside, kPaintFarAside, kPartsAside}, .then = &Hub::showRankingList},
        {.number = HubCase::RankingChoice,
         .moves = {kRankingsOpen, kStatisticsAside, kPaintFarAside, kPartsAside, kSaleAside}, .working = false},
    };
    return cases;
}

std::span<const showoptions2::WindowCase> showoptions2::closings() {
    using Hub = showoptions2;
    // A number can stand in both tables, as Tuning does: which table applies depends on whether
    // showopti or hideoptions was called. A row with nothing but a number, such as RideChoice,
    // just plays the sound.
    static constexpr WindowCase cases[] = {
        {.number = HubCase::RideChoice},
        {.number = HubCase::PartsMenu, .moves = {kPartsAside, kPaintAside}},
        {.number = HubCase::CloseBikeMenu, .moves = {kBikeMenuAside, kPaintAside}, .working = true},
        {.number = HubCase::Tuning, .moves = {kPaintFarAside, kPartsAside}, .working = true,
         .pivot = pivotAt(0.13f)},
        {.number = HubCase::Statistics, .moves = {{{"mystatswindow", kWindowAside}, kPaintFarAside, kPartsAside}},
         .working = true},
        {.number = HubCase::WheelieRanking,
         .moves = {{{"dailyrankingmenu", kWindowFarAside}, kPaintFarAside, kPartsAside}}, .working = true,
         .then = &Hub::hideRankingList},
        {.number = HubCase::CoinShop, .moves = {{{"shopmenu", kWindowAside}}}, .working = true},
        {.number = HubCase::Name, .moves = {{{"namemenu", kWindowAside}}}, .working = true},
        {.number = HubCase::Pause, .silent = true, .moves = {{{"gamemenu", kWindowAside}}}, .then = &Hub::resume},
        {.number = HubCase::CloseDecalStand, .silent = true, .then = &Hub::closeDecalStand},
        {.number = HubCase::CloseSprayCans, .moves = {{{"buypaintmenu", kWindowAsideRaised}}},
         .then = &Hub::hideCameraProp},
        {.number = HubCase::CloseParent, .silent = true, .then = &Hub::destroyParent},
        {.number = HubCase::CloseRideChoice, .silent = true, .moves = {{{"levelwindow", kWindowAside}}}},
        {.number = HubCase::CloseChallenges, .silent = true, .moves = {{{"levelmenu", kWindowAside}}},
         .then = &Hub::closeChallenges},
        {.number = HubCase::BikeShop,
         .moves = {{kPartsLevel, {"bikeshopwindow", kWindowAside}, kPaintAside, kSaleAside}},
         .pivot = Vec3(0), .then = &Hub::closeBikeShop},
        {.number = HubCase::ParkingHall,
         .moves = {{kPartsLevel, {"bikeshopwindow", kWindowAside}, kPaintAside, kSaleAside}},
         .pivot = Vec3(0), .then = &Hub::closeParkingHall},
        {.number = HubCase::Sale, .silent = true, .moves = {{{"sellmenu", kWindowAside}}}},
        {.number = HubCase::Gearbox, .silent = true, .moves = {{{"activatemanual", kWindowAside}}}},
    };
    return cases;
}
// clang-format on

void showoptions2::start() {
    // The window is optional, hence tryFind: a scene without it, or one other than the garage, is
    // left alone.
    if (const Object restoreWindow = tryFind("restoremenuopen");
        restoreWindow && sceneIndex() == SceneIndex::Garage)
        restoreWindow.setLocalPosition(kWindowAsideRaised);
}

void showoptions2::showopti() {
    // The table goes first. The two calls below compare shownumber themselves and return early
    // when it isn't theirs.
    perform(openings());
    fillChallengePage();
    launchRide();
}

void showoptions2::hideoptions() {
    perform(closings());
}

// A number without a row falls through the loop and does nothing, not even play the sound.
void showoptions2::perform(std::span<const WindowCase> cases) {
    for (const WindowCase& press : cases) {
        if (press.number != shownumber)
            continue;
        if (!press.silent)
            playButtonSound();
        for (const Move& move : press.moves)
            if (!move.window.empty())
                moveWindow(move.window, move.localPosition);
        // Copies the marker's position with setPosition, while the moves above set positions
        // relative to a window's parent.
        if (!press.atMenuParent.empty())
            find(press.atMenuParent).setPosition(find("menuparent").position());
        // Tests whether the row has a value, not what the value is, so a row with false still
        // writes false.
        if (press.working)
            garage().working = *press.working;
        if (press.pivot)
            find("camerapivot").setPosition(*press.pivot);
        if (press.then)
            (this->*press.then)();
        // Ends the search, so a second row with the same number would not run.
        return;
    }
}

// Stores what the bike on display reports about itself. If it has no rendertiedot, both
// preferences keep their earlier values.
void showoptions2::selectDisplayedModel() {
    if (const rendertiedot* shown = garage().displayBike().tryGet<rendertiedot>()) {
        prefs().setInt(keys::selectedModel, shown->mopo);
        prefs().setInt(keys::maxWheelieSpeed, shown->maxwheeliespeed);
    }
}

// Two of the text objects show something other than their names say: "max wheeliespeed" gets the
// endo record and "timeattack" the number of flips.
void showoptions2::fillStatistics() {
    setText("wheelie record", "Wheelie record: " + wholeText(prefs().getFloat(keys::wheelieRecord)) + " M.");
    setText("max wheeliespeed", "Endo record: " + wholeText(prefs().getFloat(keys::endoRecord)) + " M.");
    setText("hiddensfound", joined("Hidden found: ", prefs().getInt(keys::hiddenItemsFound), "/10"));
    setText("timeattack", joined("Flips: ", prefs().getInt(keys::flips)));
}

void showoptions2::showRankingList() {
    find("dailyrankingmenu").child(0).setActive(true);
    // The choice of ranking list travels as a message name to "cloud". RankingList and anything
    // else gives an empty name, so only the panel is shown and nothing is sent.
    const std::string_view chain = shownumber == HubCase::WheelieRanking   ? "gotoleadernow"
                                   : shownumber == HubCase::DriftRanking   ? "gotoleadernow3"
                                   : shownumber == HubCase::EndoRanking    ? "gotoleadernow4"
                                   : shownumber == HubCase::EndlessRanking ? "gotoleadernow4b"
                                                                           : "";
    if (!chain.empty())
        find("cloud").send(chain);
}

void showoptions2::hideRankingList() {
    find("dailyrankingmenu").child(0).setActive(false);
}

void showoptions2::offerSale() {
    find<sellmenu>("sellmenu").checkprize();
}

// Besides closing the spray cans, this serves the gearbox window and two of the ride launches.
void showoptions2::hideCameraProp() {
    find("Main Camera").child(0).setActive(false);
}

// Shares its window with the parking hall, which hides the two panels that are shown here.
void showoptions2::openBikeShop() {
    showShopPanels(true);
    garage().showRoom(Room::Showroom);
    garage().mopokauppaan();
}

void showoptions2::closeBikeShop() {
    showShopPanels(false);
    // The way back is the same as from the parking hall: the workshop room and the player's own
    // bike. The two messages below are sent only after that bike has been requested.
    closeParkingHall();
    garage().object().send("maalaabike");
    garage().object().send("varastovarm");
}

void showoptions2::openParkingHall() {
    showShopPanels(false);
    // Drops the bike details before the room changes, so those of the shop do not stay behind.
    garage().clearBikeInfo();
    garage().showRoom(Room::ParkingHall);
    garage().object().send("varastoon");
}

void showoptions2::closeParkingHall() {
    garage().siirtyy = false;
    garage().showRoom(Room::Workshop);
    garage().loadmymoped();
}

void showoptions2::showShopPanels(bool shown) {
    const Object window = find("bikeshopwindow");
    window.child(0).setActive(shown);
    window.child(1).setActive(shown);
}

void showoptions2::closeChallenges() {
    tryFind("vastusmopo").destroy();
    contentlevels.setLocalPosition(kChallengeListRest);
}

// Takes the whole object above this one away, and this one with it, so nothing here may be used
// afterwards.
void showoptions2::destroyParent() {
    object().parent().destroy();
}

// The other riders of a room do not wait, so there the menu opens over a running game.
void showoptions2::pause() {
    // resume makes the same test. The two must agree, or a ride could be stopped without being
    // started again.
    if (isOnlineRideScene(sceneIndex()))
        return;
    world().audio().setListenerVolume(0);
    setTimeScale(0);
}

void showoptions2::resume() {
    if (isOnlineRideScene(sceneIndex()))
        return;
    // pause keeps no copy of the old volume, so a helper brings it back here instead of a fixed
    // number.
    restoreListenerVolume(world());
    setTimeScale(1);
}

} // namespace kickstand
