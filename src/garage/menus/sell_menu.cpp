/*
 * Offers half the price for the bike on display and, on a sale, pays the coins, clears the saved
 * model and removes the bike. The offer is kept between the two calls, so `checkprize` has to run
 * before `sellbike`.
 */
#include "garage/menus/sell_menu.h"

#include "garage/garage_controller.h"
#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

namespace kickstand {

void sellmenu::checkprize() {
    const rendertiedot* shown = garage().displayBike().tryGet<rendertiedot>();
    mopo = shown ? shown->mopo : 0;
    setInteractable({"sellnowbutton"}, isOfferForBikeInUse());
    // Also protects the lines below: without a record `mopo` is 0, no offer holds, and `shown` is
    // not dereferenced.
    if (!isOfferForBikeInUse())
        return setText("sellprizeinfo", "You can only sell\nthe bike you have in use");
    // Integer division, so an odd price is rounded down.
    mopedworth = shown->prize / 2;
    setText("sellprizeinfo", joined("Sell your\n", shown->namee, "\nfor ", mopedworth, "?"));
}

void sellmenu::sellbike() {
    if (!isOfferForBikeInUse())
        return;
    setText("coins", coinTextOrBlank(CoinWallet(prefs()).add(mopedworth)));
    prefs().setInt(keys::modelInUse, 0);
    prefs().setInt(keys::selectedModel, 0);
    garage().displayBike().destroy();
    garage().setBikeButtonsInteractable(false);
    moveWindow("sellmenu", kWindowAsideRaised);
}

bool sellmenu::isOfferForBikeInUse() const {
    // Model 0 stands for no bike and must not match an empty saved model.
    return mopo != 0 && mopo == GarageBikeRecord::inUse(prefs()).model;
}

} // namespace kickstand
