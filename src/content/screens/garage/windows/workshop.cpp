/*
 * Builds the workshop menu, a grid of cards, and the sale window that its last card opens. A click
 * on any card hides the menu; eight cards are handed back so that their own windows can bind what
 * they open, while the sell card is bound here. Menu and sale window meet only in `HubCase::Sale`,
 * which the card shows and the window's buttons hide.
 */
#include "content/screens/garage/windows/windows.h"

#include "garage/menu_hub.h"
#include "garage/menus/sell_menu.h"

namespace kickstand {

WorkshopEntries addWorkshopMenu(const GarageFrame& frame) {
    constexpr Vec2 kSize{1104, 436};
    constexpr Grid kGrid{.columns = 3, .cell = {344, 100}, .top = kSize.y / 2 - theme::titleBar};
    const GarageWindowParts menu = addDialog(frame, "bikesmenu", "Workshop", kSize);
    bindHide(menu.close, HubCase::CloseBikeMenu);

    // Captured by reference and raised by each call, so the order of the calls decides the cells.
    int count = 0;
    const auto entry = [&](std::string_view name, Icon icon, Color tint, std::string_view title,
                           std::string_view description) -> Button& {
        Button& card =
            addCard(menu.sheet, name, kGrid.at(count++), {kGrid.cell, icon, tint, title, description});
        bindHide(card, HubCase::CloseBikeMenu);
        return card;
    };
    // Braces evaluate from left to right, so these take cells 0 to 7 and the sell card below takes
    // 8. The fields are all `Button&`: two swapped entries would compile and open each other's
    // windows.
    const WorkshopEntries entries{
        entry("opentuningmenu", Icon::Speed, theme::accent, "Tuning", "Stages for speed and grip"),
        entry("openupgradesmenu", Icon::DoubleUp, theme::accent, "Upgrades", "Ten levels of each"),
        entry("openpartsmenu", Icon::Tools, theme::accent, "Parts", "Rims, pipes and more to show"),
        entry("openpaintmenu", Icon::Paint, theme::cool, "Paint", "Body, rims and chassis"),
        entry("opencolourshop", Icon::Palette, theme::cool, "Colour shop", "Colours kept by the model"),
        entry("openpaintstand", Icon::Sparkle, theme::cool, "Paint stand", "Spray the parts up close"),
        entry("opendecalsmenu", Icon::Star, theme::cool, "Decal stand", "Flames, stars and slogans"),
        entry("openoutfitmenu", Icon::Helmet, theme::good, "Outfit", "Clothes, helmet and visor"),
    };
    bindShow(entry("opensellmenu", Icon::Sell, theme::gold, "Sell", "Half of the price back"), HubCase::Sale);
    return entries;
}

void addSaleWindow(const GarageFrame& frame) {
    const GarageWindowParts sale = addSideWindow(frame, "sellmenu", "Sell", {kSideWindowWidth, 424});
    sellmenu& seller = sale.root.add<sellmenu>();
    bindHide(sale.close, HubCase::Sale);

    constexpr float kWidth = kSideWindowWidth - 2 * theme::margin;
    addLabel(sale.sheet, "sellprizeinfo", "", {0, 52}, {.style = {Font::Heading, 34}, .size = {kWidth, 136}});
    addButton(sale.sheet, "sellnowbutton", "Sell it", {0, -80},
              {.size = {kWidth, theme::touch}, .kind = ButtonKind::Primary})
        .onClick.add(seller, &sellmenu::sellbike);
    // Closes the window without a sale, as the close button does; neither calls `sellbike`.
    bindHide(addButton(sale.sheet, "keepbike", "Keep it", {0, -156}, {.size = {kWidth, theme::touch}}),
             HubCase::Sale);
}

} // namespace kickstand
