/*
 * Prices and paints the colours of a model, and stores them on purchase. A swatch paints the
 * tagged parts on show, puts its number into the basket's `saved` and has the basket price it into
 * `hinta`. `loadmopo` comes before a purchase, since it sets the model and the numbers that
 * `savepainttomopo` writes.
 */
#include "garage/shops/colour_shop.h"

#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "shared/keys.h"
#include "shared/scenes.h"
#include "shared/wallet.h"

namespace kickstand {
namespace {

constexpr int kLayeredModel = 6;
// Colours up to this one share the first price column, which makes 11 - 6 + 1 = 6 columns: one for
// them and one each for 7 to 11.
constexpr int kLastPlainColour = 6;
constexpr int kTotalChild = 1;

/// By the model's tier: the price of the plain colours, then that of each further one.
constexpr int kPrices[][kShopColourCount - kLastPlainColour + 1] = {
    {5'000, 10'000, 15'000, 20'000, 30'000, 40'000},
    {10'000, 20'000, 30'000, 40'000, 50'000, 60'000},
    {20'000, 40'000, 50'000, 60'000, 80'000, 100'000},
};

} // namespace

std::string shopColourKey(int model, ColourArea area) {
    constexpr std::string_view kWords[] = {"bodycolor", "rimcolor", "chassiscolor"};
    return joined(model, kWords[int(area)]);
}

std::string_view shopColourTag(ColourArea area) {
    constexpr std::string_view kTags[] = {"body1", "rim", "chassis"};
    return kTags[int(area)];
}

// Model 7 is in tier 1, and colour 9 takes column 9 - 6 = 3, which gives 40'000. Colour 12 would
// run past the row, so `priceArea` keeps it out.
int shopColourPrice(int model, int colour) {
    const int tier = model < 6 ? 0 : model < 10 ? 1 : 2;
    return kPrices[tier][glm::max(colour - kLastPlainColour, 0)];
}

void savepaint::priceArea(ColourArea area, int colour) {
    if (colour <= kShopColourCount)
        hinta[int(area)] = shopColourPrice(shownModel(), colour);
    showTotal();
}

void savepaint::showTotal() {
    setChildText(object(), kTotalChild, joined(total()));
}

void savepaint::loadmopo() {
    // Clearing first sets the prices to zero, so the colours that the model already has cost
    // nothing.
    clear();
    mopo = shownModel();
    for (int area = 0; area < kColourAreaCount; ++area)
        saved[area] = prefs().getInt(shopColourKey(mopo, ColourArea(area)));
}

void savepaint::clear() {
    saved = hinta = {};
    showTotal();
}

void savepaint::savepainttomopo() {
    if (!CoinWallet(prefs()).trySpend(total()))
        return;
    // All three areas are written, and one that was not touched gets back the number that was
    // loaded.
    for (int area = 0; area < kColourAreaCount; ++area)
        prefs().setInt(shopColourKey(mopo, ColourArea(area)), saved[area]);
    prefs().setInt(keys::selectedModel, mopo);
    setTimeScale(1);
    loadScene(SceneIndex::Garage);
}

void selectpaint::select() {
    if (colornumber >= 1 && colornumber <= kShopColourCount)
        for (const Object part : findTagged(shopColourTag(isrim)))
            colour(part);

    savepaint& basket = find<savepaint>("savepaintbutton");
    basket.saved[int(isrim)] = colornumber;
    switch (isrim) {
    case ColourArea::Body: return basket.paint1(colornumber);
    case ColourArea::Rim: return basket.paint2(colornumber);
    case ColourArea::Chassis: return basket.paint3(colornumber);
    }
}

// Colour 1 is index 0, and `at` throws for a number outside the list. On the layered model the
// paint goes into the last slot, so the order of each list matters. The two named parts are tested
// before the area, because their lists are shorter than the body's.
void selectpaint::colour(Object part) const {
    const paintcolors& shop = find<paintcolors>("paintcolors");
    const MaterialPtr& paint = shop.rimcolor.at(colornumber - 1);
    MeshRenderer& renderer = part.get<MeshRenderer>();
    const bool isLayered = shownModel() == kLayeredModel;
    if (isLayered && part.name() == "crossirunko")
        renderer.setMaterials({paint, paint});
    else if (isLayered && part.name() == "Steer")
        renderer.setMaterials({shop.reff, paint});
    else if (isLayered && isrim == ColourArea::Body)
        renderer.setMaterials({shop.reff, shop.defaultmusta, paint});
    else
        renderer.setMaterial(paint);
}

} // namespace kickstand
