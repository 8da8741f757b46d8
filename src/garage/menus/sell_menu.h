#pragma once

#include "garage/menu_behaviour.h"

namespace kickstand {

/// The sale of the bike in use, for half of its price.
class sellmenu : public MenuBehaviour {
public:
    int mopedworth = 0; ///< The offer, in coins.
    int mopo = 0;       ///< The model that the offer is for.

    /// Makes an offer for the display bike, if that is the bike in use.
    void checkprize();
    void sellbike();

private:
    bool isOfferForBikeInUse() const;
};

} // namespace kickstand
