// What the windows of the workshop's shops are made of.
#pragma once

#include "content/screens/garage/frame.h"
#include "garage/shops/shop_behaviour.h"
#include "shared/keys.h"

namespace kickstand {

inline constexpr Vec2 kShopSheet{480, kTallestWindow};

// The room for a shop's contents, and the row of buttons below it.
inline constexpr float kShopWidth = kShopSheet.x - 2 * theme::margin;
inline constexpr float kShopTop = kShopSheet.y / 2 - theme::titleBar;
inline constexpr float kFooterHeight = 68;
inline constexpr float kFooterY = -kShopSheet.y / 2 + 20 + kFooterHeight / 2;

/// The panel below the bike.
inline constexpr Vec2 kStripSize{728, 80};

/// On a shop's window: loads the shop as it opens, and afterwards puts back the bike as the saved game has
/// it, so that nothing unconfirmed stays behind.
class ShopScreen : public ShopBehaviour {
public:
    void awake() override;
    void lateUpdate() override;

protected:
    virtual void load() = 0;

    /// Every frame while the window is open.
    virtual void refresh() {}
    virtual void unload();

    /// Puts a fresh copy of the bike in front of the player, to try things on.
    void showPreviewBike() const;

private:
    void settleNewBike() const;

    bool isLoaded_ = false;
};

/// A sheet beside the bike, a way back to the workshop menu, and a view that a drag turns.
GarageWindowParts addShopWindow(const GarageFrame& frame, std::string_view name, std::string_view title);

Object addStrip(Object parent);

/// The display bike's stats below it, and how far a preview has moved them.
void addStatStrip(const GarageWindowParts& shop);

/// The bars of a strip: the centre of each, and their width.
inline constexpr int kStripColumns = 4;
inline constexpr float kStripBarWidth = 152;

constexpr float stripColumnX(int column) {
    return (float(column) - float(kStripColumns - 1) / 2) * (kStripBarWidth + theme::margin);
}

/// A button without a caption whose first `Image` shows only as its outline, which behaviours colour.
Button& addOutlinedButton(Object parent, std::string_view name, Vec2 at, Vec2 size,
                          Color outline = colors::grey);

/// The main button of a footer, with a caption, a coin and (as child 1) a price.
Button& addBuyButton(Object sheet, std::string_view name, std::string_view caption);

/// The lesser button beside it.
Button& addFooterButton(Object sheet, std::string_view name, std::string_view caption);

/// What happens when a button is tapped a second time, after it has asked "Sure?".
Event<>& onConfirmed(Button& button);

/// A round dab of colour. Its child "ring" marks it as chosen.
Button& addSwatch(Object parent, std::string_view name, Vec2 at, Color color, float sheen = 0);

/// Rings one of a parent's swatches, and none of the others.
void markSwatch(Object swatches, int index);

} // namespace kickstand
