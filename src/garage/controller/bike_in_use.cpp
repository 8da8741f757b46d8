/*
 * Looks after the bike that the player rides: whether it is fit for a ride, its wear, its
 * replacement and the purchase of a new one. The stored record is what counts, so each method
 * loads it afresh, and a change has to be saved before anything that reads it again, such as
 * returnToWorkshop().
 */
#include "garage/garage_controller.h"

#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "riding/spawn/bike_spawn.h"
#include "shared/number_text.h"
#include "shared/scenes.h"
#include "shared/stored.h"
#include "shared/wallet.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr Vec3 kPivotAfterChange{0.2f, -4.8f, 40.31f};

} // namespace

void rendercamera::lataaosienkunnot() {
    std::ranges::copy(GarageBikeRecord::inUse(prefs()).conditions, osankunto.begin());
}

void rendercamera::tarkastakuntoo() {
    lataaosienkunnot();
    if (GarageBikeRecord::inUse(prefs()).isWornOut())
        find<bikespawn>("bikespawn").spawnstorebike2();
    else
        moveWindow("levelwindow", kWindowOpen);
}

// Only the stored record changes here; `osankunto` keeps its old values until lataaosienkunnot()
// runs again.
void rendercamera::vahennaosienkuntoa() {
    GarageBikeRecord record = GarageBikeRecord::inUse(prefs());
    record.wear();
    record.saveInUse(prefs());
}

void rendercamera::mopoooo(int moposs) {
    GarageBikeRecord record = GarageBikeRecord::inUse(prefs());
    record.model = moposs;
    // The paint goes back to zeros, while stages and conditions carry over to the new model.
    record.paint = {};
    record.saveInUse(prefs());
    loadScene(SceneIndex::Garage);
}

void rendercamera::buybike() {
    const rendertiedot& offer = selection().get<rendertiedot>();
    CoinWallet wallet(prefs());
    if (offer.prize > 0 && wallet.balance() < offer.prize) // the free starter is there even for a debtor
        return openCoinShop();
    // This comes after the check of the balance, so a player short of coins is sent to the coin
    // shop even with a bike in use.
    if (GarageBikeRecord::inUse(prefs()).hasBike())
        return find<bikespawn>("bikespawn").spawnstorebike();

    setText("coins", coinText(wallet.add(-offer.prize)));
    // The new record replaces the whole old one, with unpainted areas, stage 0 parts and every
    // condition at 100. It must be saved before returnToWorkshop(), which reads it to choose the
    // model to display.
    GarageBikeRecord::fromShop(offer.mopo).saveInUse(prefs());
    if (offer.prize > 0)
        countOneMore(prefs(), keys::bikesBought);
    returnToWorkshop();
}

void rendercamera::setBikeButtonsInteractable(bool interactable) {
    setInteractable({"gotoplay", "openpartsmenu", "openpaintmenu", "openupgradesmenu", "opensellmenu"},
                    interactable);
}

void rendercamera::returnToWorkshop() {
    const GarageBikeRecord record = GarageBikeRecord::inUse(prefs());
    showRoom(Room::Workshop);
    if (record.hasBike())
        setBikeButtonsInteractable(true);
    siirtyy = false;
    camerapivot.setPosition(kPivotAfterChange);
    moveWindow("bikeshopwindow", kWindowAside);
    prefs().setInt(keys::selectedModel, record.model);
    loadmymoped();
}

} // namespace kickstand
