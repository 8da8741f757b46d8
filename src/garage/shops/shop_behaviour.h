#pragma once

#include "garage/menu_behaviour.h"

namespace kickstand {

class sound1;

/// What the shops that change a bike or its rider have in common.
class ShopBehaviour : public MenuBehaviour {
protected:
    /// Takes the price and shows the new balance. With too few coins it opens the coin shop instead.
    [[nodiscard]] bool pay(int price) const;

    /// The model on display.
    int shownModel() const;

    /// The preview copy "mopo33", or the display bike while there is none.
    Object shownBike() const;

    sound1& sounds() const;

    static void setChildText(Object parent, int child, std::string_view text);
};

} // namespace kickstand
