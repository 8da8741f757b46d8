#pragma once

#include "garage/shops/shop_behaviour.h"
#include "platform/render/material.h"

namespace kickstand {

/// The rider's wardrobe, on "ukontuunaus". Everything in it is free.
class ukontuunaus : public ShopBehaviour {
public:
    std::vector<MaterialPtr> kuskinvaatteet; ///< Clothes.
    std::vector<MaterialPtr> kuskinkypara;   ///< Helmets.
    std::vector<MaterialPtr> kuskinvisor;    ///< Visors.

    int vaateon = 0;   ///< The chosen clothes.
    int kyparaon = 0;  ///< The chosen helmet.
    int kyparaon2 = 0; ///< The chosen visor.

    /// Dresses the rider as the saved game has him.
    void loadvaatteet();

    /// Try on clothes, a helmet and a visor.
    void isvaate(int number) { tryOn(vaateon, number); }
    void iskypara(int number) { tryOn(kyparaon, number); }
    void iskypara2(int number) { tryOn(kyparaon2, number); }

    /// Gives the buy button its caption.
    void checkpricee();

    /// Stores all three choices.
    void buynow();

private:
    void tryOn(int& choice, int number);
    void dress() const;
};

} // namespace kickstand
