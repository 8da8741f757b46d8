/*
 * Builds the parts window, a grid of level buttons with one row per category, and tries the chosen
 * levels on a preview bike. The basket holds the choice: opening the window resets the buttons,
 * loads the basket and then copies its levels into the preview's record for a new calculation. The
 * buttons are restyled from the basket each frame, so nothing has to announce a change.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/screens/garage/stat_bars.h"
#include "garage/menu_hub.h"
#include "garage/model_record.h"
#include "garage/shops/parts_menu.h"

#include <algorithm>

namespace kickstand {
namespace {

/// In the order of `PartCategory`.
constexpr std::pair<std::string_view, Icon> kRows[kPartCategoryCount] = {
    {"Rims", Icon::Wheel},   {"Exhaust", Icon::Flame}, {"Brake", Icon::Disc},
    {"Shock", Icon{0xe8d5}}, {"Turbo", Icon{0xefd8}},  {"Nitro", Icon::DoubleUp}};

/// The levels above this one wait until the one below has been bought.
constexpr int kLastOpenLevel = 2;
// Used both between rows and between levels, so the square buttons stand 6 apart in either
// direction.
constexpr float kLevelStep = theme::touch + 6;

class PartsScreen : public ShopScreen {
public:
    Ref<saveparts> basket;

    void showStock() {
        basket->clear();
        showStats();
    }

private:
    void load() override {
        showPreviewBike();
        // Has to run before the basket's calls: it writes the state of every button and would shut
        // again any level they had opened.
        forEachButton(
            [](Button& button, PartCategory, int level) { button.interactable = level <= kLastOpenLevel; });
        basket->loadparts();
        basket->avaalukot();
        basket->object().send("loadpartss");
        run(showLoaded());
    }

    Sequence showLoaded() {
        co_await nextFrame(); // the preview's record starts by loading the stages
        showStats();
    }

    // `calculatepowers2` comes after the loop, so that the totals are worked out from the levels
    // just set and not from a mix of old and new.
    void showStats() {
        rendertiedot& record = shownBike().get<rendertiedot>();
        for (int row = 0; row < kPartCategoryCount; ++row)
            setPreviewLevel(record, PartCategory(row), chosen(PartCategory(row)));
        record.calculatepowers2();
    }

    void refresh() override {
        forEachButton([this](Button& button, PartCategory category, int level) {
            const Object cell = button.object();
            cell.get<Image>().color = level == chosen(category) ? theme::accent : theme::raised;
            // An open level shows its caption and a shut one its lock. The coin needs both an open
            // level and a price above 0.
            cell.child("caption").setActive(button.interactable);
            cell.child("icon").setActive(!button.interactable);
            cell.child("coin").setActive(button.interactable && basket->priceOf(category, level) > 0);
        });
        basket->check();
    }

    // A level out of range is pulled to the nearer end, so a category at 0 counts as level 1, the
    // button marked "Stock".
    int chosen(PartCategory category) const {
        return std::clamp(basket->level(category), 1, kHighestPartLevel);
    }

    // Child 0 of a row is its label, so level n is child n without a subtraction. `addRow` must
    // therefore add the label first and the levels in rising order.
    template <class Visit>
    void forEachButton(Visit visit) const {
        for (int row = 0; row < kPartCategoryCount; ++row)
            for (int level = 1; level <= kHighestPartLevel; ++level)
                visit(basket->rows.child(row).child(level).get<Button>(), PartCategory(row), level);
    }
};

void addRow(Object rows, PartCategory category) {
    const auto& [caption, icon] = kRows[int(category)];
    const Object row = addGroup(rows, "row", {0, kShopTop - theme::touch / 2 - kLevelStep * float(category)});
    const Object label = addGroup(row, "label", {38 - kShopWidth / 2, 0});
    addIcon(label, icon, {0, 12}, 28, theme::mutedText);
    addLabel(label, "caption", caption, {0, -16}, {.style = {Font::Heading, 20}, .size = {80, 28}});

    for (int level = 1; level <= kHighestPartLevel; ++level) {
        // Counted from the right: the highest level touches the right edge, and each level below
        // it stands one step further left.
        const float x = (kShopWidth - theme::touch) / 2 - kLevelStep * float(kHighestPartLevel - level);
        Button& button =
            addButton(row, joined(caption, " level ", level), level == 1 ? "Stock" : joined(level), {x, 0},
                      {.size = Vec2(theme::touch), .fontSize = level == 1 ? 19.0f : 30.0f});
        addIcon(button.object(), Icon::Lock, {}, 24);
        addCoin(button.object(), {19, 19}, 16);
        button.onClick.add(button.object().add<selectparts>(category, level), &selectparts::select);
    }
}

void addPreviewBars(Object window) {
    constexpr std::string_view kSliders[kStripColumns] = {"scalespeed", "scaleacc", "scalewheelie",
                                                          "scalegrip"};
    constexpr float kSpeedHeadroom = 1.43f; ///< The preview's formula inflates the speed by this much.
    const Object strip = addStrip(window);
    for (int stat = 0; stat < kStripColumns; ++stat) {
        const auto& [caption, full] = kStatScales[stat];
        const float x = stripColumnX(stat);
        addLine(strip, "caption", caption, {x - kStripBarWidth / 2, 12}, kStripBarWidth, theme::tag);
        // If the full speed were 100, the bar would fill at 143, so the inflated figure fills it
        // as far as the true one should.
        addStatBar(strip, kSliders[stat], {x, -12}, {kStripBarWidth, 8},
                   stat == 0 ? full * kSpeedHeadroom : full);
    }
    addStatBar(strip, "scaledura", kPutAway, {kStripBarWidth, 8}); // no bike has any durability to show
}

} // namespace

void addPartsWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts shop = addShopWindow(frame, "partsmenu", "Parts");
    PartsScreen& screen = shop.root.add<PartsScreen>();
    bindShow(opener, HubCase::PartsMenu);
    bindHide(shop.close, HubCase::PartsMenu);
    addPreviewBars(shop.root);

    Button& buy = addBuyButton(shop.sheet, "savepartsbutton", "Fit");
    saveparts& basket = buy.object().add<saveparts>();
    buy.onClick.add(basket, &saveparts::savepartsnow);
    screen.basket = basket;
    // Set before the rows are added, since they go into it, and before the window opens, since
    // `load` reaches the buttons through it.
    basket.rows = addGroup(shop.sheet, "rows");
    for (int row = 0; row < kPartCategoryCount; ++row)
        addRow(basket.rows, PartCategory(row));

    Button& stock = addFooterButton(shop.sheet, "stockparts", "All stock");
    addClickSound(stock, screen);
    stock.onClick.add(screen, &PartsScreen::showStock);
}

} // namespace kickstand
