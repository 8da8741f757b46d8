/*
 * Gives the shops their common steps: paying, finding the model and the bike on display, and
 * setting a child's text.
 */
#include "garage/shops/shop_behaviour.h"

#include "garage/garage_controller.h"
#include "platform/ui/text.h"
#include "riding/sound/sound_player.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

namespace kickstand {

bool ShopBehaviour::pay(int price) const {
    CoinWallet wallet(prefs());
    // Too few coins open the coin shop here, so a caller has no need to.
    if (!wallet.trySpend(price)) {
        openCoinShop();
        return false;
    }
    setText("coins", coinTextOrBlank(wallet.balance()));
    return true;
}

int ShopBehaviour::shownModel() const {
    return garage().mopo;
}

Object ShopBehaviour::shownBike() const {
    // A preview bike, if there is one, goes before the garage's own.
    const Object preview = tryFind("mopo33");
    return preview ? preview : garage().displayBike();
}

sound1& ShopBehaviour::sounds() const {
    return find<sound1>("sound1");
}

void ShopBehaviour::setChildText(Object parent, int child, std::string_view text) {
    parent.child(child).get<Text>().setText(text);
}

} // namespace kickstand
