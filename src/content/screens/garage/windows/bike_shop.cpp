/*
 * Builds one window that serves as both the bike shop and the parking hall. The buttons call the
 * garage's rendercamera directly and tell ShopDetails nothing. Instead, ShopDetails reads the
 * garage anew in each lateUpdate while the window is open, and sets the counter, hint, stats and
 * buy button from the varastossa flag and the current selection. Each view has its own back
 * button, title and arrows, while the info panel and the counter are shared.
 */
#include "content/screens/garage/windows/windows.h"

#include "content/screens/garage/stat_bars.h"
#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "garage/model_record.h"
#include "platform/prefs/prefs.h"

#include <optional>

namespace kickstand {
namespace {

constexpr Vec2 kPanel{376, 576};
constexpr float kInner = kPanel.x - 2 * theme::margin;
constexpr float kTabWidth = 176;

/// The middle of the part of the screen that the panel leaves free.
constexpr float kViewCentre = -(kPanel.x + theme::margin) / 2;

/// Shows what the garage's own texts leave unsaid: where the selection is, its stats, and what the button
/// will do.
class ShopDetails : public MenuBehaviour {
public:
    Object hallControls, emptySlot;
    std::array<Object, 2> tabs;
    Ref<Text> counter, hint, price;
    Ref<Button> action;
    // Optional because StatBars cannot be made without its parent. addInfoPanel has to fill it
    // before the first lateUpdate with the window open, which uses it without a test.
    std::optional<StatBars> stats;

    void lateUpdate() override {
        if (!object().get<GarageWindow>().isOpen())
            return;
        const rendercamera& shop = garage();
        // In the hall the selection is a parking place and the bike, if there is one, is its child
        // 0; in the shop the selection is the bike itself. The try calls let an empty place come
        // through as a null model.
        const Object bike = shop.varastossa ? shop.selection().tryChild(0) : shop.selection();
        const rendertiedot* model = bike.tryGet<rendertiedot>();

        hallControls.setActive(shop.varastossa);
        emptySlot.setActive(!model);
        stats->object().setActive(model);
        if (model)
            stats->show({model->speed, model->acc, model->wheelie, model->grip});
        // The button's caption, its child 0, is the only condition: an empty caption means there
        // is nothing to press for.
        action->interactable = !action->object().child(0).get<Text>().text().empty();
        // The hall has a text for an empty place too, so it needs no model. In the shop, the
        // counter and hint keep their last texts while there is no model.
        if (shop.varastossa)
            showSlot(shop.valittuvarastoruutu);
        else if (model)
            showOffer(shop, *model);
    }

private:
    void showSlot(int slot) {
        // The first index says whether the place holds a bike, the second whether the player has
        // one in use. An empty place with a bike in use is [0][1], "Park your bike here".
        constexpr std::string_view kHints[2][2] = {{"You have no bike to park", "Park your bike here"},
                                                   {"Take this bike into use", "Swap it with your bike"}};
        counter->setText(joined("Place ", slot + 1, " / ", kParkingSlotCount));
        hint->setText(kHints[GarageBikeRecord::parked(prefs(), slot).hasBike()][hasBikeInUse()]);
    }

    void showOffer(const rendercamera& shop, const rendertiedot& model) {
        // The category has to be 0 or 1, in the order addTabs stores the tabs; at throws on
        // anything else.
        selectTab(tabs.at(shop.category));
        counter->setText(joined(shop.valittukauppamopo + 1, " / ", shop.pyorienmaara));
        hint->setText(hasBikeInUse() ? "Park or sell your bike first" : "The selection changes daily");
        // Only a price of zero is replaced by a word; otherwise the label keeps the text it has.
        if (model.prize == 0)
            price->setText("Free");
    }

    bool hasBikeInUse() const { return GarageBikeRecord::inUse(prefs()).hasBike(); }
};

struct View {
    std::string_view name;
    std::string_view title;
    int hubCase;
    // Pointers to member functions let addViewControls build both sets of arrows, though the shop
    // and the hall step through different lists.
    void (rendercamera::*previous)();
    void (rendercamera::*next)();
};

constexpr View kShop{"shop", "Bike shop", HubCase::BikeShop, &rendercamera::prevkauppamopo,
                     &rendercamera::nextkauppamopo};
constexpr View kHall{"hall", "Parking hall", HubCase::ParkingHall, &rendercamera::prevvarastomopo,
                     &rendercamera::seuraavavarastomopo};

/// The way back, the title and the two arrows.
Object addViewControls(Object window, const View& view, rendercamera& garage) {
    const Object controls = addGroup(window, joined(view.name, " controls"));
    const Object corner = addAnchored(controls, "corner", edge::topLeft, {theme::margin, -kTopRowInset});
    addShape(corner, "plate", {156, 0},
             {.size = {312, theme::touch},
              .color = theme::panel,
              .radius = kRound,
              .border = 1,
              .borderColor = theme::hairline});
    Button& back = addIconButton(corner, joined(view.name, " close"), Icon::Back, {theme::touch / 2, 0});
    // Both views use the same keys, here and on the arrows, so only one set of controls should be
    // active at a time.
    back.keys = {Key::Escape, Key::PadB};
    bindHide(back, view.hubCase);
    addLine(corner, "title", view.title, {84, 0}, 208, {Font::Heading, 34});

    const Object bottom = addAnchored(controls, "arrows", edge::bottom, {kViewCentre, 64});
    const auto addArrow = [&](std::string_view name, Icon icon, float x, Key key,
                              void (rendercamera::*step)()) {
        Button& arrow =
            addIconButton(bottom, joined(view.name, name), icon, {x, 0}, ButtonKind::Secondary, 80);
        arrow.keys = {key};
        addClickSound(arrow, garage);
        arrow.onClick.add(garage, step);
    };
    // The names begin with a space because joined puts nothing between its parts: "shop" and "
    // previous" become "shop previous".
    addArrow(" previous", Icon::Left, -144, Key::Left, view.previous);
    addArrow(" next", Icon::Right, 144, Key::Right, view.next);
    return controls;
}

void addTabs(Object window, ShopDetails& details, rendercamera& garage) {
    // The outer group is the direct child of the window, so switching it hides the plate and both
    // tabs together.
    const Object tabs =
        addAnchored(addGroup(window, "shop tabs"), "tabs", edge::topLeft, {544, -kTopRowInset});
    addShape(tabs, "plate", {},
             {.size = {2 * kTabWidth + 32, theme::touch},
              .color = theme::panel,
              .radius = kRound,
              .border = 1,
              .borderColor = theme::hairline});
    Button& light = addTab(tabs, "shop tab 0", "Light bikes", {-kTabWidth / 2, 0}, kTabWidth, true);
    Button& heavy = addTab(tabs, "shop tab 1", "More power", {kTabWidth / 2, 0}, kTabWidth);
    light.onClick.add(garage, &rendercamera::mopoiksi);
    heavy.onClick.add(garage, &rendercamera::mopoiksi2);
    details.tabs = {light.object(), heavy.object()};
}

void addInfoPanel(Object window, ShopDetails& details, rendercamera& garage) {
    const Object panel = addAnchored(window, "bike info", edge::right, {-theme::margin - kPanel.x / 2, -40});
    addPanel(panel, "panel", {}, kPanel, theme::window);
    // Positions count down from the upper edge at 288. The stats start at 288 - 256 = 32 and their
    // four rows of 42 end at -136, above the hint at -164 and the button at -224.
    const float left = -kInner / 2, top = kPanel.y / 2;
    addLine(panel, "bikeshoptext1", "", {left, top - 44}, kInner, {Font::Heading, 36});
    details.price = addLine(panel, "bikeshoptext2", "", {left, top - 84}, kInner, theme::price);
    // The names carry on from the two lines above, from bikeshoptext3 to bikeshoptext6.
    for (int line = 0; line < 4; ++line)
        addLine(panel, joined("bikeshoptext", line + 3), "", {left, top - 128 - 30 * float(line)}, kInner);
    details.stats.emplace(panel, Vec2(0, top - 256), kInner);

    // Takes the room of the text lines. lateUpdate shows it exactly when there is no model, and
    // the stats exactly when there is one.
    details.emptySlot = addGroup(panel, "empty place", {0, 64});
    addIconTile(details.emptySlot, Icon::Parking, {0, 40}, 112, theme::mutedText);
    addLabel(details.emptySlot, "caption", "Empty place", {0, -56},
             {.style = {Font::Heading, 32, theme::mutedText}});

    details.hint =
        addLabel(panel, "action hint", "", {0, 124 - top}, {.style = theme::note, .size = {kInner, 28}});
    details.action = addButton(panel, "buybike", "Buy", {0, 64 - top},
                               {.size = {kInner, 80}, .kind = ButtonKind::Primary, .fontSize = 36});
    addClickSound(*details.action, garage);
    details.action->onClick.add(garage, &rendercamera::ostanappia);
}

} // namespace

void addBikeShopWindow(const GarageFrame& frame) {
    const Object window = addGroup(frame.windows, "bikeshopwindow", kPutAway);
    // ShopDetails looks for this component on its own object in each lateUpdate, so the two have
    // to stay together.
    window.add<GarageWindow>(true);
    ShopDetails& details = window.add<ShopDetails>();

    // The hub shows the first two children for the shop and hides them for the hall.
    addTabs(window, details, frame.garage);
    addViewControls(window, kShop, frame.garage);
    // Comes third, after the two children that the hub switches; ShopDetails switches this set
    // itself.
    details.hallControls = addViewControls(window, kHall, frame.garage);
    addInfoPanel(window, details, frame.garage);

    // Belongs to the window and not to a set of controls, because both views write to it. At 176
    // wide it reaches 88 to either side, inside the arrows, which begin at 144 - 40 = 104.
    const Object counter = addAnchored(window, "counter", edge::bottom, {kViewCentre, 64});
    addShape(counter, "plate", {}, {.size = {176, 48}, .color = theme::panel, .radius = kRound});
    details.counter = addLabel(counter, "selection", "", {}, {.style = {Font::Heading, 26}});
}

} // namespace kickstand
