/*
 * Builds the outfit window, with a shelf each for clothes, helmets and visors. The table
 * `kShelves` ties each shelf to its samples, its materials and the members of `ukontuunaus` that
 * hold the choice and try an item on, so the same code serves all three. A click on an item goes
 * straight to the `ukontuunaus`, and `OutfitScreen` then shows the result in its refresh by
 * comparing item numbers with the choice held there.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/models/rider/outfits.h"
#include "content/wiring/bike/display_rider.h"
#include "garage/shops/outfit_editor.h"
#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {
namespace {

// The last three fields are pointers to members, to be used with a `ukontuunaus`. `sample` and
// `material` take numbers from 0 to `count` - 1, and the same number stands for the same item in
// both.
struct Shelf {
    std::string_view caption;
    int count;
    OutfitSample (*sample)(int);
    MaterialPtr (*material)(Assets&, int);
    std::vector<MaterialPtr> ukontuunaus::*materials;
    int ukontuunaus::*choice;
    void (ukontuunaus::*tryOn)(int);
};

// The order sets the tabs and the children of `shelves`, which `showShelf` and `refresh` reach by
// index.
constexpr Shelf kShelves[] = {
    {"Clothes", kClothesCount, clothesSample, clothesMaterial, &ukontuunaus::kuskinvaatteet,
     &ukontuunaus::vaateon, &ukontuunaus::isvaate},
    {"Helmet", kHelmetCount, helmetSample, helmetMaterial, &ukontuunaus::kuskinkypara, &ukontuunaus::kyparaon,
     &ukontuunaus::iskypara},
    {"Visor", kVisorCount, visorSample, visorMaterial, &ukontuunaus::kuskinvisor, &ukontuunaus::kyparaon2,
     &ukontuunaus::iskypara2},
};

class OutfitScreen : public ShopScreen {
public:
    Ref<ukontuunaus> wardrobe;
    Ref<Button> buy;
    Object shelves;

    void showShelf(int shelf, Object tab) {
        selectTab(tab);
        for (int index = 0; index < shelves.childCount(); ++index)
            shelves.child(index).setActive(index == shelf);
    }

private:
    // The materials take a while to paint, so they wait for the first visit.
    void load() override {
        for (const Shelf& shelf : kShelves) {
            std::vector<MaterialPtr>& materials = (*wardrobe).*shelf.materials;
            // The size of the list is also the next number to paint. A list with 4 of 6 materials
            // gets numbers 4 and 5, and a full one gets nothing, so later visits cost no painting.
            while (std::ssize(materials) < shelf.count)
                materials.push_back(shelf.material(world().assets(), int(materials.size())));
        }
        shownBike().get<DisplayRider>().mount();
        wardrobe->loadvaatteet();
        // Empties the buy button's caption, which `refresh` takes to mean that there is nothing to
        // buy.
        setChildText(buy->object(), 0, "");
    }

    void refresh() override {
        for (int index = 0; const Shelf& shelf : kShelves) {
            const Object items = shelves.child(index++);
            // Relies on the items being added in the order of their numbers, with nothing else in
            // the group.
            for (int item = 0; item < shelf.count; ++item)
                items.child(item).get<Image>().color =
                    item == (*wardrobe).*shelf.choice ? theme::accent : theme::raised;
        }
        // The caption doubles as the state: with any text in it the button works and the prompt is
        // hidden, and with none it is the other way round.
        buy->interactable = !buy->object().child(0).get<Text>().text().empty();
        buy->object().child("prompt").setActive(!buy->interactable);
    }
};

void addItem(Object items, const Shelf& shelf, int number, ukontuunaus& wardrobe) {
    // Two columns of 212 with a gap of 8 put the centres at -110 and 110. Item 3 lands in the
    // second row, on the right.
    constexpr Grid kGrid{.columns = 2, .cell = {212, 82}, .gap = 8, .top = kShopTop - 64};
    const OutfitSample sample = shelf.sample(number);
    Button& item =
        addOutlinedButton(items, joined("try ", shelf.caption, " ", number), kGrid.at(number), kGrid.cell);
    // The tile covers -94 to -34 and the caption -22 to 98, which leaves 12 between them and 12 at
    // the left edge of the cell.
    addLine(item.object(), "caption", sample.name, {-22, 0}, 120, {Font::Heading, 25});
    const Object tile = addShape(item.object(), "tile", {-64, 0},
                                 {.size = Vec2(60),
                                  .color = sample.ground,
                                  .radius = 12,
                                  .border = 1,
                                  .borderColor = colors::white.withAlpha(0.25f)})
                            .object();
    // The choice member tells the shelves apart. Helmets and visors share the helmet icon.
    addIcon(tile, shelf.choice == &ukontuunaus::vaateon ? Icon::Clothes : Icon::Helmet, {0, 5}, 38,
            sample.figure);
    addShape(tile, "trim", {0, -20}, {.size = {40, 6}, .color = sample.trim, .radius = kRound});
    addClickSound(item, wardrobe);
    item.onClick.add(wardrobe, shelf.tryOn, number);
}

} // namespace

void addOutfitWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts shop = addShopWindow(frame, "outfitmenu", "Outfit");
    OutfitScreen& screen = shop.root.add<OutfitScreen>();
    // The `ukontuunaus` gets a scene object of its own outside the window, and must exist before
    // the items, whose clicks are bound to it.
    ukontuunaus& wardrobe = frame.world().scene().create("ukontuunaus").add<ukontuunaus>();
    screen.wardrobe = wardrobe;
    bindWindow(opener, shop);

    constexpr float kTabWidth = kShopWidth / std::size(kShelves);
    screen.shelves = addGroup(shop.sheet, "shelves");
    for (int index = 0; const Shelf& shelf : kShelves) {
        Button& tab = addTab(shop.sheet, joined("shelf ", index), shelf.caption,
                             {kTabWidth * float(index - 1), kShopTop - 24}, kTabWidth, index == 0);
        addClickSound(tab, screen);
        tab.onClick.add(screen, &OutfitScreen::showShelf, index, tab.object());
        // The index moves on only here, once the tab's name, place and click have used it. The
        // first shelf starts active, to match the tab selected above.
        const Object items = addGroup(screen.shelves, "items").setActive(index++ == 0);
        for (int number = 0; number < shelf.count; ++number)
            addItem(items, shelf, number, wardrobe);
    }

    screen.buy =
        addButton(shop.sheet, "buyoutfit", "", {0, kFooterY},
                  {.size = {kShopWidth, kFooterHeight}, .kind = ButtonKind::Primary, .fontSize = 30});
    // `load` and `refresh` reach the caption as child 0, whatever its name, so the prompt has to
    // be added after it.
    screen.buy->object().child(0).setName("ostavaatteetteksti");
    addLabel(screen.buy->object(), "prompt", "You are wearing this", {}, {.style = theme::figure});
    screen.buy->onClick.add(wardrobe, &ukontuunaus::buynow);
}

} // namespace kickstand
