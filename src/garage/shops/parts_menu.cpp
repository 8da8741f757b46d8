/*
 * Keeps a basket with a level and a price for each part category, shows the levels on the bike and
 * stores them on purchase. A button calls `choose`, which fills the basket and updates the total
 * and the bike. `savepartsnow` charges the total and writes the levels with their paid marks, and
 * `avaalukot` opens buttons from those marks. It reads them for `mopo`, so a load or a purchase
 * has to set the model first.
 */
#include "garage/shops/parts_menu.h"

#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "riding/sound/sound_player.h"

#include <numeric>

namespace kickstand {
namespace {

using enum PartCategory;

constexpr std::initializer_list<PartCategory> kCategories = {Rim, Exhaust, Brake, Suspension, Turbo, Nitro};
constexpr int kStockLevel = 1;
constexpr int kPricePerModel = 5000;
constexpr int kTotalChild = 1;

std::string levelBoughtKey(int model, PartCategory category, int level) {
    return joined(partLevelKey(model, category), "paid", level);
}

} // namespace

Operations saveparts::operations() const {
    static constexpr Operation table[] = {operation<&saveparts::loadpartss>("loadpartss")};
    return table;
}

// An empty entry falls back to the stored level, but a 0 in the basket counts as a level and is
// returned.
int saveparts::level(PartCategory category) const {
    return levels_[int(category)].value_or(prefs().getInt(partLevelKey(shownModel(), category)));
}

bool saveparts::isBought(PartCategory category, int level) const {
    return prefs().getInt(levelBoughtKey(shownModel(), category, level)) != 0;
}

// Stock and bought levels are free. The others cost the same at every level of a model: model 3
// pays 5000 * 4 = 20'000.
int saveparts::priceOf(PartCategory category, int level) const {
    return level <= kStockLevel || isBought(category, level) ? 0 : kPricePerModel * (shownModel() + 1);
}

int saveparts::total() const {
    return std::accumulate(prices_.begin(), prices_.end(), 0);
}

void saveparts::choose(PartCategory category, int level) {
    levels_[int(category)] = level;
    // Replaces the category's earlier price, so trying level 2 and then level 3 charges for level
    // 3 alone. `check` sums the prices, so it comes after this.
    prices_[int(category)] = priceOf(category, level);
    check();
    showLevel(category, level);
}

void saveparts::check() {
    setChildText(object(), kTotalChild, joined(total()));
}

void saveparts::savepartsnow() {
    if (pay(total())) {
        mopo = shownModel();
        // All six categories are written, also those that were not changed, with the level that
        // `level` gives for them.
        for (PartCategory category : kCategories) {
            prefs().setInt(levelBoughtKey(mopo, category, level(category)), 1);
            prefs().setInt(partLevelKey(mopo, category), level(category));
        }
        prefs().setInt(keys::selectedModel, mopo);
        sounds().soitaosto();
        setChildText(object(), kTotalChild, "");
        // The levels are paid now, so a second press charges nothing for them.
        prices_ = {};
    }
    avaalukot();
}

void saveparts::avaalukot() {
    for (PartCategory category : kCategories) {
        int highest = kHighestPartLevel;
        // Searches from the top, so a gap below the highest bought level does not matter. With
        // level 3 as the highest, buttons 2, 3 and 4 open, as far as the top level allows.
        while (highest > kStockLevel && prefs().getInt(levelBoughtKey(mopo, category, highest)) != 1)
            --highest;
        if (highest == kStockLevel)
            continue;
        for (int level = kStockLevel + 1; level <= glm::min(highest + 1, kHighestPartLevel); ++level)
            rows.child(int(category)).child(level).get<Button>().interactable = true;
    }
}

Sequence saveparts::loadpartss() {
    co_await wait(0.15f);
    // The model is read after the wait, so the levels belong to the bike on display by then.
    load(kCategories);
}

void saveparts::loadparts() {
    // The other three entries stay empty, so `level` reads them from the preferences.
    load({Exhaust, Rim, Brake});
}

void saveparts::load(std::initializer_list<PartCategory> categories) {
    mopo = shownModel();
    levels_ = {}; // or a level left in the basket would stay there without its price
    for (PartCategory category : categories) {
        int stored = prefs().getInt(partLevelKey(mopo, category));
        // These three have a stock part as level 1, so a missing number becomes 1. The other
        // categories keep 0.
        if (stored == 0 && (category == Exhaust || category == Rim || category == Brake))
            stored = kStockLevel;
        levels_[int(category)] = stored;
        showLevel(category, stored);
    }
    prices_ = {};
}

void saveparts::clear() {
    clearprizes();
    check();
    // Every category, and every level's child, so that the bike shows what a purchase would now store.
    for (PartCategory category : kCategories)
        showLevel(category, kStockLevel);
}

void saveparts::clearprizes() {
    // Filled with 0, not emptied, so `level` does not fall back to the stored levels and a
    // purchase would store 0.
    levels_.fill(0);
    prices_ = {};
}

void saveparts::showLevel(PartCategory category, int level) const {
    const Object bike = shownBike();
    if (!bike)
        return; // the player left before the load
    const Object rearWheel = bike.descendant("WheelBack1");
    switch (category) {
    case Rim: showRimLevel(rearWheel, bike.descendant("WheelFront1"), level); break;
    case Exhaust: showPartLevel(bike.descendant("putkenpaikka1"), level); break;
    case Brake: showPartLevel(bike.descendant("chassisparent"), level); break;
    case Suspension: showPartLevel(bike.descendant("iskarinpaikka"), level); break;
    case Turbo: showTurboLevel(bike.descendant("turbonpaikka"), level); break;
    case Nitro: showPartLevel(bike.descendant("nitronpaikka"), level); break;
    }
    alignRearWheel(rearWheel, find("takarenkaanpaikka"));
}

void setPreviewLevel(rendertiedot& record, PartCategory category, int level) {
    constexpr int rendertiedot::*kFields[kPartCategoryCount] = {
        &rendertiedot::boughtrim,   &rendertiedot::boughtmotor, &rendertiedot::boughtchasis, nullptr,
        &rendertiedot::boughtturbo, &rendertiedot::boughtnitro};
    // The entry at index 3 is null, and that category leaves the record as it is.
    if (const auto field = kFields[int(category)])
        record.*field = level;
}

void selectparts::select() {
    sounds().soitaalennus();
    find<saveparts>("savepartsbutton").choose(isexhaust, number);
    rendertiedot& record = shownBike().get<rendertiedot>();
    setPreviewLevel(record, isexhaust, number);
    // Comes last, so that the stats are computed with the new level.
    record.calculatepowers2();
}

} // namespace kickstand
