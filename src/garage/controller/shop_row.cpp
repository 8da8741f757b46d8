/*
 * Fills the shop row with the day's models and handles browsing and the action button. The shop
 * and the hall share that button, the info panel and the camera pivot, and `varastossa` tells
 * selection() and ostanappia() which of the two is meant. mopokauppaan() places the copies at
 * once, and two delayed sequences finish the job when the copies have had time to set themselves
 * up.
 */
#include "garage/garage_controller.h"

#include "garage/model_record.h"
#include "platform/prefs/prefs.h"
#include "platform/system/system.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "shared/children.h"

#include <algorithm>

namespace kickstand {
namespace {

struct ShopTab {
    int firstModel, lastModel;
    int alwaysStocked; ///< So many models, from the first on, are there every day.
};

// Both ends are included, so the tabs hold 11 and 17 models. A category beyond them, such as the 2
// of mopoiksi3(), gets an empty row.
constexpr ShopTab kShopTabs[] = {{1, 11, 1}, {12, 28, 0}};

constexpr Vec3 kFirstPlace{-10, 0.9f, 1}; ///< From "renderplace".
constexpr float kSpacing = 2.5f;
constexpr Vec3 kShopAngles{0, 135, 11};
constexpr int kLastSwingarm = 2;

} // namespace

std::vector<int> shopSelection(int category, int dayNumber, int count) {
    if (category < 0 || category >= std::ssize(kShopTabs))
        return {};
    const ShopTab& tab = kShopTabs[category];
    std::vector<int> models;
    for (int model = tab.firstModel; model <= tab.lastModel; ++model)
        models.push_back(model);
    // Seeding with the day number makes the same tab offer the same models all day.
    Random draw(dayNumber);
    // Erasing from a sorted list keeps it sorted and free of duplicates. With a count of 10 the
    // first tab loses one model and the second seven. Draws start at alwaysStocked, so model 1, at
    // index 0 of the first tab, is never taken out; `count` must not be less than alwaysStocked.
    while (std::ssize(models) > count)
        models.erase(models.begin() + draw.integer(tab.alwaysStocked, int(models.size())));
    return models;
}

void rendercamera::openShopTab(int tab) {
    category = tab;
    prefs().setInt("category", tab);
    mopokauppaan();
}

void rendercamera::mopokauppaan() {
    valittukauppamopo = 0;
    varastossa = false;
    showLoading("Loading bike shop...\nSelection changes daily");
    disable();

    const Object row = find("kauppamopot");
    for (int model : shopSelection(category, world().system().today().dayNumber(), pyorienmaara)) {
        // The row is empty after disable(), so its child count serves as the next index. Bike 3
        // stands 2.5 * 3 = 7.5 along kRight from the first place.
        const int index = row.childCount();
        const Vec3 place = object().position() + kFirstPlace + kRight * (kSpacing * float(index));
        const Object bike = copyModel(model, Showplace::ShopRow, place, kShopAngles);
        bike.setName(joined("mopo", index)).setTag(kShownBikeTag).setParent(row);
    }
    send("varmistakauppaa");
    showShopInfo();
    movePivotToSelection();
    send("varmistakauppavaihto");
}

// This waits until the copies have dressed themselves, which they do by their holders' names.
Sequence rendercamera::varmistakauppaa() {
    co_await wait(0.1f);
    for (int index = 0; Object bike : find("kauppamopot").children()) {
        if (const Object holder = bike.tryDescendant("chassisparent")) {
            showOnlyChild(holder.child(0), 0, 0, kLastSwingarm);
            holder.setName(joined("chassisparent", index));
        }
        // Advances even for a bike without the holder, so that the number stays the bike's place
        // in the row.
        ++index;
    }
}

Sequence rendercamera::varmistakauppavaihto() {
    co_await wait(0.2f);
    // The player may have gone on to the hall during the wait, and its texts must not be
    // overwritten.
    if (!varastossa)
        showShopInfo();
}

void rendercamera::browseShop(int step) {
    const int index = valittukauppamopo + step;
    if (index < 0 || index >= pyorienmaara)
        return;
    valittukauppamopo = index;
    siirtyy = true;
    showShopInfo();
}

void rendercamera::showShopInfo() {
    setActionText("Buy");
    if (rendertiedot* offer = selection().tryGet<rendertiedot>())
        offer->paivitamyyntitiedot();
}

void rendercamera::ostanappia() {
    if (varastossa)
        selectvarastoslot();
    else
        buybike();
}

Object rendercamera::selection() const {
    // A slot's marker is returned even when the slot is empty, so the hall looks for a bike among
    // its children. In the shop the result is the bike itself, or nothing if the row has none at
    // that index.
    return varastossa ? varastoruudut[valittuvarastoruutu] : find("kauppamopot").tryChild(valittukauppamopo);
}

void rendercamera::setActionText(std::string_view text) {
    find("buybike").child(0).get<Text>().setText(text);
}

void rendercamera::movePivotToSelection() {
    if (const Object selected = selection()) {
        const Vec3 pivot = camerapivot.position();
        // Only x follows the selection; the pivot keeps its own height and depth.
        camerapivot.setPosition({selected.position().x, pivot.y, pivot.z});
    }
}

} // namespace kickstand
