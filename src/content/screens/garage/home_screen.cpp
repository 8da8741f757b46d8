/*
 * Builds the screen around the bike on display and keeps it up to date. `addHomeScreen` creates
 * the groups and hands the parts that change to a `HomeScreen`, which in each late update checks
 * whether a window is open, moves its layers in or out of view, turns the bike, and rewrites texts
 * and bars from the saved bike record and the bike on display. Buttons open windows through the
 * menu hub, except for the two that are returned for the caller to bind. The coin label is built
 * apart from this, so that it can lie above the windows.
 */
#include "content/screens/garage/home_screen.h"

#include "content/screens/garage/stat_bars.h"
#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "garage/menus/menu_widgets.h"
#include "garage/model_record.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/number_text.h"
#include "shared/wallet.h"

#include <algorithm>
#include <optional>

namespace kickstand {
namespace {

constexpr Vec2 kBarButton{136, 88};
constexpr Vec2 kMainButton{288, 88};
// The buttons' centre above the screen's bottom edge: 16 + 44 = 60, which leaves a gap of 16 below
// them.
constexpr float kBarY = 16 + kBarButton.y / 2;
constexpr Vec2 kStatsPanel{232, 240};
constexpr float kCoinsWidth = 248;

/// Behaviours find the home screen's texts and buttons by name, so they leave by moving and stay active.
void setShown(Object group, bool shown) {
    group.setLocalPosition(shown ? kWindowOpen : kWindowAside);
}

// The limits belong to the lower colour: 71 is good, 70 and 36 are gold, 35 is bad.
Color conditionColor(int condition) {
    return condition > 70 ? theme::good : condition > 35 ? theme::gold : theme::bad;
}

/// Keeps the home screen true to the bike on display, and out of the way of open windows.
class HomeScreen : public MenuBehaviour {
public:
    std::vector<Object> layers;
    Object bikeDetails, ride, getBike, welcome, wornOut;
    Ref<Text> ownership;
    Ref<Button> workshop;
    std::optional<StatBars> stats;
    StatBars::Row condition;

    // Collects the windows once, from the whole tree under the root. A window added after this
    // would not hide the home screen.
    void start() override {
        const std::vector<GarageWindow*> all = object().root().getAllBelow<GarageWindow>();
        windows_.assign(all.begin(), all.end());
    }

    void lateUpdate() override {
        const bool isCovered = std::ranges::any_of(windows_, [](auto window) { return window->isOpen(); });
        for (Object layer : layers)
            setShown(layer, !isCovered);
        turnDisplayBike(isCovered);
        // Skipped while covered, as nobody sees the layers then. The figures catch up in the first
        // late update after the last window closes.
        if (!isCovered)
            show(GarageBikeRecord::inUse(prefs()), garage().displayBike().tryGet<rendertiedot>());
    }

private:
    /// The bike on display turns on its stand while nothing covers it and no finger is down. An open window
    /// finds it facing the way it was put there, which is the side that the window's view looks at.
    void turnDisplayBike(bool isCovered) {
        const Object bike = garage().displayBike();
        if (!bike)
            return;
        auto* stand = bike.tryGet<renderpyoritys>();
        // A bike without a stand has just been put on display, so its rotation is still the
        // original one. It must be read now, before the stand turns the bike and before `facing_`
        // from an earlier bike could be applied to this one.
        if (!stand) {
            stand = &bike.add<renderpyoritys>();
            facing_ = bike.rotation();
        }
        // A finger on the screen pauses the turning without resetting it; only an open window
        // turns the bike back.
        stand->pyorii = !isCovered && world().input().touches().empty();
        if (isCovered)
            bike.setRotation(facing_);
    }

    // `owned` is the bike in use from the saved data, `shown` the one on the stand. They may
    // differ, and `shown` is null when the display bike has no `rendertiedot`.
    void show(const GarageBikeRecord& owned, const rendertiedot* shown) {
        // The two groups hold main buttons at the same spot, so exactly one of them may be in
        // view.
        setShown(ride, owned.hasBike());
        setShown(getBike, !owned.hasBike());
        setShown(bikeDetails, shown);
        welcome.setActive(!owned.hasBike());
        wornOut.setActive(owned.hasBike() && owned.isWornOut());
        workshop->interactable = owned.hasBike() && shown;
        // The details were moved aside above, so their old figures stay out of sight until there
        // is a bike to read.
        if (!shown)
            return;

        // With model 3 owned, showing model 3 reads "YOUR BIKE" and showing model 5 reads "TEST
        // RIDE". Without an owned bike it is "ON DISPLAY" for whichever model is shown.
        const bool isOwned = owned.hasBike() && shown->mopo == owned.model;
        ownership->setText(isOwned ? "YOUR BIKE" : owned.hasBike() ? "TEST RIDE" : "ON DISPLAY");
        ownership->color = isOwned ? theme::good : theme::mutedText;
        stats->show({shown->totalspeed, shown->totalacc, shown->totalwheelie, shown->totalgrip});

        // The condition is that of the owned bike, even when another one is on display. The clamp
        // keeps the text and the bar in range: a worst condition of -5 reads as 0%.
        const int percent = owned.hasBike() ? std::clamp(owned.worstCondition(), 0, kNewCondition) : 0;
        condition.figure->setText(owned.hasBike() ? joined(percent, "%") : "-");
        // The cast comes before the division, since dividing whole numbers would leave the bar
        // empty for anything below new.
        condition.bar->fillAmount = float(percent) / kNewCondition;
        condition.bar->color = conditionColor(percent);
    }

    std::vector<Ref<GarageWindow>> windows_;
    Quat facing_; ///< Of the bike on display, as it was put there.
};

/// The shops write an empty balance as no text at all.
class ZeroForBlank : public Behaviour {
public:
    void lateUpdate() override {
        // Reads the text on its own object, so this has to be added to the label itself and not to
        // a parent.
        if (Text& label = object().get<Text>(); label.text().empty())
            label.setText("0");
    }
};

/// A line on a pill, just above the main button.
Object addHint(Object parent, std::string_view name, std::string_view text, Color color) {
    // The centre is at 60 + 44 + 36 = 140. The pill reaches 22 down from there to 118, which
    // leaves 14 above the main button's top edge at 104.
    const Object corner = addAnchored(parent, name, edge::bottomRight,
                                      {-theme::margin - kMainButton.x / 2, kBarY + kMainButton.y / 2 + 36});
    addShape(corner, "pill", {},
             {.size = {kMainButton.x, 44},
              .color = theme::panel,
              .radius = kRound,
              .border = 1.5f,
              .borderColor = color});
    addLabel(corner, "hint text", text, {},
             {.style = {Font::Bold, 18, color}, .size = {kMainButton.x - 32, 32}});
    return corner;
}

Button& addTopRow(Object top) {
    const Object left = addAnchored(top, "player", edge::topLeft, {theme::margin, -kTopRowInset});
    Button& settings =
        addIconButton(left, "opensettings", Icon::Settings, {theme::touch / 2, 0}, ButtonKind::Glass);
    constexpr float kNameWidth = 232;
    Button& name =
        addButton(left, "opennamemenu", "", {theme::touch + 8 + kNameWidth / 2, 0},
                  {.size = {kNameWidth, theme::touch}, .kind = ButtonKind::Glass, .radius = kRound});
    addIcon(name.object(), Icon::Person, {36 - kNameWidth / 2, 0}, 30, theme::mutedText);
    // The text starts 60 from the button's left end, past the icon, and its width of 152 leaves 20
    // free on the right.
    addLine(name.object(), "nametext", "", {60 - kNameWidth / 2, 0}, kNameWidth - 80, {Font::Heading, 24});
    bindShow(name, HubCase::Name);
    return settings;
}

// Needs `bikeDetails` to be set already, as does `addBikeStats`. It stores the ownership label,
// which `HomeScreen::show` writes to.
void addBikeName(HomeScreen& home, rendercamera& garage) {
    constexpr Vec2 kPlate{496, 72};
    const Object plate = addAnchored(home.bikeDetails, "bike name", edge::top, {0, -kTopRowInset});
    addShape(plate, "plate", {},
             {.size = kPlate,
              .color = theme::panel,
              .radius = kRound,
              .border = 1,
              .borderColor = theme::hairline});
    addLabel(plate, "bikeshoptext11", "", {0, 9},
             {.style = {Font::Heading, 32}, .size = {kPlate.x - 160, 44}});
    home.ownership = addLabel(plate, "ownership", "", {0, -19}, {.style = theme::tag});

    // The centre of the plate's round ends: (496 - 72) / 2 = 212. The name's box is 336 wide and
    // so ends at 168, short of the arrows.
    const float arrowX = (kPlate.x - kPlate.y) / 2;
    addIconButton(plate, "previousmopo", Icon::Left, {-arrowX, 0})
        .onClick.add(garage, &rendercamera::previousmopo);
    addIconButton(plate, "nextmopo", Icon::Right, {arrowX, 0}).onClick.add(garage, &rendercamera::nextmopo);
}

void addBikeStats(HomeScreen& home) {
    const Object panel = addAnchored(home.bikeDetails, "bike stats", edge::topLeft,
                                     {theme::margin + kStatsPanel.x / 2, -96 - kStatsPanel.y / 2});
    addPanel(panel, "panel", {}, kStatsPanel);
    const Vec2 top{0, kStatsPanel.y / 2 - 12};
    const float width = kStatsPanel.x - 40;
    home.stats.emplace(panel, top, width);
    // The condition is a row of its own below those of `StatBars`, because it comes from the owned
    // bike and not from the one on display.
    home.condition = StatBars::addRow(panel, "CONDITION",
                                      top - Vec2(0, StatBars::kRowCount * StatBars::kRowHeight), width);
}

/// Marks the corner of the screen in which a drag turns the view.
void addTurnPad(Object top) {
    constexpr Icon kTurn{0xe577};
    // Shares its x with the stats panel, so the two line up on the left side.
    const Object pad =
        addAnchored(top, "turn pad", edge::bottomLeft, {theme::margin + kStatsPanel.x / 2, 216});
    addShape(pad, "disc", {},
             {.size = Vec2(120),
              .color = theme::glass.withAlpha(0.35f),
              .radius = kRound,
              .border = 1.5f,
              .borderColor = theme::hairline});
    addIcon(pad, kTurn, {0, 12}, 48, theme::text.withAlpha(0.8f));
    addLabel(pad, "caption", "DRAG", {0, -26},
             {.style = {Font::Bold, 14, theme::text.withAlpha(0.8f), 0.08f}});
}

Button& addBarButton(Object bar, std::string_view name, std::string_view caption, Icon icon) {
    // The place follows from the number of children, so the bar may hold nothing but these
    // buttons. Each lies 136 + 8 = 144 to the right of the one before.
    const float x = theme::margin + kBarButton.x / 2 + float(bar.childCount()) * (kBarButton.x + 8);
    return addButton(bar, name, caption, {x, 0}, {.size = kBarButton, .icon = icon, .fontSize = 21});
}

Button& addMainButton(Object layer, std::string_view name, std::string_view caption, Icon icon) {
    const Object corner =
        addAnchored(layer, "corner", edge::bottomRight, {-theme::margin - kMainButton.x / 2, kBarY});
    Button& button =
        addButton(corner, name, caption, {},
                  {.size = kMainButton, .kind = ButtonKind::Primary, .icon = icon, .fontSize = 40});
    button.keys = {Key::Enter, Key::PadA};
    return button;
}

// Fills in `workshop`, `ride`, `wornOut` and `getBike`, which `HomeScreen::show` uses without a
// check. The main buttons go into groups beside the bar, so they don't upset its count of
// children.
Button& addBottomBar(HomeScreen& home, Object row, rendercamera& garage) {
    const Object bar = addAnchored(row, "bar", edge::bottomLeft, {0, kBarY});
    bindShow(addBarButton(bar, "openbikeshop", "Bike shop", Icon::Shop), HubCase::BikeShop);
    bindShow(addBarButton(bar, "openparkinghall", "Parking", Icon::Parking), HubCase::ParkingHall);
    home.workshop = addBarButton(bar, "openbikesmenu", "Workshop", Icon::Wrench);
    bindShow(*home.workshop, HubCase::BikeMenu);
    Button& achievements = addBarButton(bar, "openachievements", "Trophies", Icon::Trophy);
    bindShow(addBarButton(bar, "openstats", "Records", Icon::Timer), HubCase::Statistics);
    bindShow(addBarButton(bar, "openrankings", "Rankings", Icon::Ranking), HubCase::WheelieRanking);

    home.ride = addGroup(row, "with a bike");
    Button& ride = addMainButton(home.ride, "gotoplay", "Ride", Icon::Play);
    addClickSound(ride, garage);
    // Riding goes through the controller's `tarkastakuntoo` instead of a case in the hub.
    ride.onClick.add(garage, &rendercamera::tarkastakuntoo);
    home.wornOut = addHint(home.ride, "worn out", "Your bike is worn out", theme::bad);

    home.getBike = addGroup(row, "without a bike");
    bindShow(addMainButton(home.getBike, "getbike", "Get a bike", Icon::Cart), HubCase::BikeShop);
    return achievements;
}

} // namespace

// The three groups have to be made in this order and before anything else on the canvas, since
// their places among its children are fixed.
HomeButtons addHomeScreen(const GarageFrame& frame) {
    const Object top = addGroup(frame.canvas, "home");
    const Object bottom = addGroup(frame.canvas, "alapalkkiparent");
    const Object firstStart = addGroup(frame.canvas, "first start").setActive(false);

    HomeScreen& home = top.add<HomeScreen>();
    // A layer of its own, so that moving it aside for a window leaves `first start` alone. The
    // hint shows only while `first start` is active, no bike is owned and no window is open.
    const Object welcomeLayer = addGroup(firstStart, "welcome");
    home.layers = {top, bottom, welcomeLayer};
    home.welcome = addHint(welcomeLayer, "first step", "The starter moped is free", theme::gold);
    home.bikeDetails = addGroup(top, "bike details");
    addBikeName(home, frame.garage);
    addBikeStats(home);
    addTurnPad(top);
    // The braces are evaluated from left to right and match the order of `HomeButtons`:
    // achievements first, then settings.
    return {addBottomBar(home, addGroup(bottom, "bottom row"), frame.garage), addTopRow(top)};
}

void addCoinLabel(const GarageFrame& frame) {
    const Object corner = addAnchored(frame.canvas, "openshopmenu", edge::topRight,
                                      {-theme::margin - kCoinsWidth / 2, -kTopRowInset});
    constexpr float kPlus = 48;
    // The badge is 248 - 48 - 8 = 192 wide with its centre at -28, so it ends at 68. The plus
    // begins at 76, which leaves the gap of 8.
    Text& label = addCoinBadge(corner, "coins", {-(kPlus + 8) / 2, 0}, kCoinsWidth - kPlus - 8);
    label.setText(coinText(CoinWallet(frame.world().prefs()).balance()));
    label.object().add<ZeroForBlank>();
    frame.garage.coinobject = label.object();

    const Vec2 plusAt{(kCoinsWidth - kPlus) / 2, 0};
    addShape(corner, "plus", plusAt,
             {.size = Vec2(kPlus),
              .color = theme::panel,
              .radius = kRound,
              .border = 1,
              .borderColor = theme::hairline});
    addIcon(corner, Icon::Plus, plusAt, 30, theme::gold);
    // The button sits on the corner and spans its full width, so the coins and the plus act as one
    // target.
    bindShow(corner.add<Button>(ButtonSettings{.size = {kCoinsWidth, theme::touch}}), HubCase::CoinShop);
}

} // namespace kickstand
