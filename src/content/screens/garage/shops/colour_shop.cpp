/*
 * Builds the colour shop: a tab and a page of swatches for each area of the bike, and buttons to
 * buy or to strip the colours. A swatch passes its area and colour to a `selectpaint`, and the
 * `savepaint` on the buy button holds the basket. `ColourScreen` fills in the prices when it
 * loads, marks the chosen swatches when it refreshes, and checks the balance before a purchase.
 * Colours count from 1 throughout, while swatches count from 0 as children of their page.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/models/bike/paints.h"
#include "garage/shops/colour_shop.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/children.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

namespace kickstand {
namespace {

// Indexed by the number of a `ColourArea`, so the order has to follow that enum. The swatches take
// their names from here too.
constexpr std::string_view kAreaCaptions[kColourAreaCount] = {"Trim", "Spokes", "Frame"};

class ColourScreen : public ShopScreen {
public:
    Ref<savepaint> basket;
    Object pages; ///< The swatches of each area.

    void showArea(int area, Object tab) {
        selectTab(tab);
        showOnlyChild(pages, area, 0, kColourAreaCount - 1);
    }

    /// The shop itself says nothing to too few coins.
    void buy() {
        // A balance equal to the total is enough: with 300 coins a total of 300 is bought, and one
        // of 301 opens the coin shop.
        if (CoinWallet(prefs()).balance() < basket->total())
            return openCoinShop();
        basket->savepainttomopo();
    }

    // The basket is cleared first, so that `buy` checks and saves the stripped state and not the
    // colours picked before.
    void strip() {
        basket->clear();
        buy();
    }

private:
    void load() override {
        showPreviewBike();
        basket->loadmopo();
        // Prices depend on the model shown, so they are written on loading and not when the
        // swatches are built. Each page needs at least `kShopColourCount` swatches, each with a
        // child called `price`.
        for (const Object page : pages.children())
            for (int colour = 1; colour <= kShopColourCount; ++colour)
                page.child(colour - 1)
                    .child("price")
                    .get<Text>()
                    .setText(coinText(shopColourPrice(shownModel(), colour)));
    }

    void refresh() override {
        // A saved colour of 3 marks swatch 2. Zero and negative values both end up as -1, which is
        // no swatch's index.
        for (int area = 0; area < kColourAreaCount; ++area)
            markSwatch(pages.child(area), glm::max(basket->saved[area], 0) - 1);
        basket->object().get<Button>().interactable = basket->total() > 0;
    }
};

void addMaterials(World& world) {
    paintcolors& materials = world.scene().create("paintcolors").add<paintcolors>();
    // The same list of paints that `addPage` walks through, so materials and swatches keep one
    // order.
    materials.rimcolor = paintMaterials(world.assets(), colourShopPaints());
    materials.reff = finishMaterial(world.assets(), Finish::Chrome);
    materials.defaultmusta = finishMaterial(world.assets(), Finish::Matt);
}

void addPage(Object pages, ColourArea area) {
    constexpr Grid kGrid{.columns = 4, .cell = {100, 100}, .gap = 8, .top = kShopTop - 56};
    const Object page = addGroup(pages, "swatches").setActive(area == ColourArea::Body);
    for (int colour = 1; const Paint& paint : colourShopPaints()) {
        Button& swatch = addSwatch(page, joined(kAreaCaptions[int(area)], " ", paint.name),
                                   kGrid.at(colour - 1), paint.color, paint.metal);
        addLabel(swatch.object(), "price", "", {0, -48}, {.style = {Font::Heading, 20, theme::gold}});
        // The number goes up here, after its last use in the round; the grid position above still
        // needs the old one.
        selectpaint& choice = swatch.object().add<selectpaint>(area, colour++);
        addClickSound(swatch, choice);
        swatch.onClick.add(choice, &selectpaint::select);
    }
}

} // namespace

// Returns the buy button's object, which also carries the `savepaint`.
Object addColourShopWindow(const GarageFrame& frame, Button& opener) {
    addMaterials(frame.world());
    const GarageWindowParts shop = addShopWindow(frame, "colourshop", "Colour shop");
    ColourScreen& screen = shop.root.add<ColourScreen>();
    bindWindow(opener, shop);

    constexpr float kTabWidth = kShopWidth / kColourAreaCount;
    screen.pages = addGroup(shop.sheet, "pages");
    for (int area = 0; area < kColourAreaCount; ++area) {
        // Subtracting 1 centres the row for exactly three areas: the tabs lie at minus one width,
        // 0 and plus one width.
        Button& tab = addTab(shop.sheet, joined("colour area ", area), kAreaCaptions[area],
                             {kTabWidth * float(area - 1), kShopTop - 24}, kTabWidth, area == 0);
        addClickSound(tab, screen);
        tab.onClick.add(screen, &ColourScreen::showArea, area, tab.object());
        addPage(screen.pages, ColourArea(area));
    }
    addLabel(shop.sheet, "note", "Paint from the paint menu goes over these", {0, -196},
             {.style = theme::note, .size = {kShopWidth, 28}});

    Button& buy = addBuyButton(shop.sheet, "savepaintbutton", "Buy");
    screen.basket = buy.object().add<savepaint>();
    buy.onClick.add(screen, &ColourScreen::buy);
    onConfirmed(addFooterButton(shop.sheet, "stripcolours", "Strip all")).add(screen, &ColourScreen::strip);
    return buy.object();
}

} // namespace kickstand
