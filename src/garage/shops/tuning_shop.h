// The tuning shop: a stage for each performance part, previewed on the display bike and then confirmed.
#pragma once

#include "garage/shops/shop_behaviour.h"
#include "platform/ui/image.h"
#include "shared/keys.h"

#include <array>

namespace kickstand {

/// The tab of one part slot.
class uppikategoriat : public ShopBehaviour {
public:
    explicit uppikategoriat(PartSlot slot) : typenumber(slot) {}

    PartSlot typenumber;

    /// Marks the stage that the record of the bike in use has, and fills the stage buttons for this slot.
    void clickmee();
};

/// A stage button, "buybuttonii1" to "buybuttonii5", which are children 1 to 5 of one parent. Its own
/// children are an icon, two holders of a condition light, and the texts of name, price and condition.
class buyupgrades : public ShopBehaviour {
public:
    explicit buyupgrades(int stage) : partnumber(stage) {}

    int partnumber;                        ///< The stage.
    PartSlot parttype = PartSlot::Exhaust; ///< The slot on show.
    int price = 0;
    float condition = 0;
    bool isused = false;

    /// Icons and names by slot. The motor uses 6 to 9, by the model in use.
    std::array<Sprite, kPartSlotCount> uppikuvat;
    std::array<std::string, kPartSlotCount> uppitekstit;

    void inusenow() { isused = true; }
    void notinusenow() { isused = false; }
    void updatelist() {}

    /// Shows this stage of a slot.
    void checkme(PartSlot typeiss);

    /// Previews the stage and arms the confirm button.
    void buyme();

private:
    void showCondition();
    std::string confirmCaption() const;
};

/// The confirm button, "buyupgradesnow", whose child 0 is its caption.
class buyupgnow : public ShopBehaviour {
public:
    PartSlot parttype = PartSlot::Exhaust;
    int partnumber = 0;
    int price = 0;

    void arm(PartSlot slot, int stage, int stagePrice, std::string_view caption);
    void disarm();
    bool isArmed() const { return isArmed_; }

    /// Installs the armed stage on the selected model. Until a stage is chosen it does nothing.
    void ostaosanyt();

private:
    bool isArmed_ = false;
};

/// Shows one page of its children at a time.
class categorypage : public Behaviour {
public:
    explicit categorypage(int layout) : ispage(layout) {}

    int ispage; ///< 0..4: which of the children are pages.

    /// Open a page, and close the whole panel.
    void avaasivu(int number);
    void sulkesivu() { object().setActive(false); }
};

} // namespace kickstand
