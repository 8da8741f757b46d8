/*
 * Runs the life of a shop window and builds the pieces the shops share. The window's open event
 * loads the screen, late updates then refresh it, and the close event unloads it, by default
 * replacing the preview with the saved bike. Small behaviours stand beside that: one turns the
 * view or the stand by dragging, one compares the bike's stats with those at opening, and one asks
 * before an action. Screens reach some of the built objects by child index or name, so the order
 * of building matters.
 */
#include "content/screens/garage/shops/shop_screen.h"

#include "content/screens/garage/stat_bars.h"
#include "content/wiring/bike/bike_dresser.h"
#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "garage/model_record.h"
#include "platform/world.h"

namespace kickstand {
namespace {

constexpr float kFooterButtonWidth = 128;
constexpr float kFooterGap = 12;
constexpr Vec3 kExhaustSideOn{0, -90, 0};

/// Turns the view, or the stand while one is open, by a drag anywhere around the bike.
class Turntable : public MenuBehaviour {
public:
    // A drag across the full width turns by 300 degrees, so 192 on a screen 1920 wide gives 30.
    // The sign differs between camera and stand, because moving the camera round the bike one way
    // looks like turning the bike the other way.
    void turn(Pointer finger) {
        constexpr float kDegreesPerScreen = 300;
        const float angle = kDegreesPerScreen * finger.delta.x / world().screenSize().x;
        const Object target = garage().maalaanyt ? garage().maalauspaikka : garage().camerapivot;
        target.setLocalRotation(euler(0, garage().maalaanyt ? -angle : angle, 0) * target.localRotation());
    }
};

class StatStrip : public MenuBehaviour {
public:
    struct Column {
        Ref<Text> figure, change;
        Ref<Image> bar;
    };

    std::array<Column, kStripColumns> columns;
    Ref<GarageWindow> window;

    void lateUpdate() override {
        const rendertiedot* record = garage().displayBike().tryGet<rendertiedot>();
        // Dropping the baseline here makes the next frame with an open window and a record take a
        // new one, so changes count from that frame.
        if (!window->isOpen() || !record)
            return before_.reset();
        const Totals totals{record->totalspeed, record->totalacc, record->totalwheelie, record->totalgrip};
        if (!before_)
            before_ = totals;
        for (int stat = 0; stat < kStripColumns; ++stat) {
            const int change = totals[stat] - (*before_)[stat];
            const Column& column = columns[stat];
            column.figure->setText(joined(totals[stat]));
            // A fall brings its own minus sign, so a rise alone needs one added: after 300, a
            // total of 310 reads "+10" and 290 reads "-10".
            column.change->setText(change == 0 ? "" : joined(change > 0 ? "+" : "", change));
            column.bar->fillAmount = float(totals[stat]) / kStatScales[stat].full;
            // Set before the bar copies it. No change ends up as `bad` here, but the text is then
            // empty and the bar takes the accent.
            column.change->color = change > 0 ? theme::good : theme::bad;
            column.bar->color = change == 0 ? theme::accent : column.change->color;
        }
    }

private:
    using Totals = std::array<int, kStripColumns>;

    std::optional<Totals> before_; ///< As the window opened.
};

class SecondThought : public Behaviour {
public:
    Event<> onConfirmed;

    // The first tap asks and stays suspended for 2.5 seconds. A tap in that time finds `isAsking_`
    // set and confirms, leaving the first call to restore the caption. Taps at 0 and 1 seconds
    // confirm; taps at 0 and 3 just ask twice. Child 0 has to be the button's caption.
    Sequence tap() {
        Text& caption = object().child(0).get<Text>();
        if (isAsking_) {
            onConfirmed();
            co_return;
        }
        const std::string usual = caption.text();
        caption.setText("Sure?");
        isAsking_ = true;
        co_await wait(2.5f);
        caption.setText(usual);
        isAsking_ = false;
    }

private:
    bool isAsking_ = false;
};

void addWayBack(const GarageWindowParts& shop) {
    constexpr Vec2 kSize{208, theme::touch};
    const Object corner =
        addAnchored(shop.root, "corner", edge::topLeft, {theme::margin + kSize.x / 2, -kTopRowInset});
    Button& back = addButton(corner, shop.root.name() + " back", "Workshop", {},
                             {.size = kSize, .icon = Icon::Back, .radius = kRound});
    // Fires the shop's close button at the tap, so handlers that callers bind to it after this
    // function has run are included.
    back.onClick.add(shop.window, [&close = shop.close] { close.onClick(); });
    bindShow(back, HubCase::BikeMenu);

    const Object hint = addShape(corner, "hint", {kSize.x / 2 + 100, 0},
                                 {.size = {176, 40}, .color = theme::panel, .radius = kRound})
                            .object();
    addIcon(hint, Icon::Finger, {-64, 0}, 22, theme::mutedText);
    addLabel(hint, "words", "DRAG TO TURN", {14, 0}, {.style = theme::tag});
}

} // namespace

// Needs a `GarageWindow` on the same object. The flag goes up after `load` and down before
// `unload`, so `refresh` doesn't meet a screen that is half set up or already taken down.
void ShopScreen::awake() {
    GarageWindow& window = object().get<GarageWindow>();
    window.onOpen.add(*this, [this] {
        load();
        isLoaded_ = true;
    });
    window.onClose.add(*this, [this] {
        isLoaded_ = false;
        unload();
    });
}

void ShopScreen::lateUpdate() {
    if (isLoaded_)
        refresh();
}

void ShopScreen::unload() {
    tryFind("mopo33").destroy();
    garage().loadmymoped();
    settleNewBike();
}

// The old copy goes first, so that the test of `shownBike` tells whether `activate` has provided a
// bike. One must exist by the time its angles are set.
void ShopScreen::showPreviewBike() const {
    tryFind("mopo33").destroy();
    garage().activate();
    if (!shownBike())
        garage().loadmymoped(); // the first model has no preview copy
    shownBike().setLocalEulerAngles(kExhaustSideOn);
    settleNewBike();
}

// A bike made in the middle of a frame would be drawn once before it has started.
void ShopScreen::settleNewBike() const {
    shownBike().get<BikeDresser>().start();
    shownBike().get<rendertiedot>().loadRideStats();
}

GarageWindowParts addShopWindow(const GarageFrame& frame, std::string_view name, std::string_view title) {
    const GarageWindowParts shop = addSideWindow(frame, name, title, kShopSheet);
    const Object view = addGroup(shop.root, "turntable");
    PointerTarget& target = view.add<PointerTarget>();
    target.stretch = true;
    target.onDrag.add(view.add<Turntable>(), &Turntable::turn);
    // Taking the sheet out and putting it back makes it the last child; otherwise the stretched
    // turntable would catch the drags meant for it.
    shop.sheet.setParent({}, Keep::LocalPose).setParent(shop.root, Keep::LocalPose); // above the turntable
    addWayBack(shop);
    return shop;
}

// Shifted left by half the room the sheet takes, which centres it in the space beside the sheet.
// The height of 16 + 80 / 2 = 56 leaves its lower edge 16 above the bottom.
Object addStrip(Object parent) {
    const Object strip = addAnchored(parent, "strip", edge::bottom,
                                     {-(kShopSheet.x + theme::margin) / 2, 16 + kStripSize.y / 2});
    addPanel(strip, "panel", {}, kStripSize, theme::window);
    return strip;
}

void addStatStrip(const GarageWindowParts& shop) {
    const Object panel = addStrip(shop.root);
    StatStrip& strip = panel.add<StatStrip>();
    strip.window = shop.window;
    for (int stat = 0; stat < kStripColumns; ++stat) {
        const float x = stripColumnX(stat), left = x - kStripBarWidth / 2;
        addLine(panel, "caption", kStatScales[stat].caption, {left, 22}, kStripBarWidth, theme::tag);
        strip.columns[stat] = {
            addLine(panel, "figure", "", {left, -2}, kStripBarWidth, theme::heading),
            addLabel(panel, "change", "", {x, -2},
                     {.style = {Font::Heading, 24}, .size = {kStripBarWidth, 32}, .align = Align::Right}),
            addGauge(panel, "bar", {x, -24}, {kStripBarWidth, 6})};
    }
}

Button& addOutlinedButton(Object parent, std::string_view name, Vec2 at, Vec2 size, Color outline) {
    constexpr float kLine = 2;
    const Object button = addGroup(parent, name, at);
    // Added first, so that `get<Image>` on the button yields the outline. The second image covers
    // all but a rim of 2: a button of {102, 72} gets a face of {98, 68}.
    button.add<Image>(ImageSettings{.size = size, .color = outline, .radius = theme::buttonRadius});
    button.add<Image>(ImageSettings{.size = size - 2 * kLine,
                                    .color = theme::raised.withAlpha(1),
                                    .radius = theme::buttonRadius - kLine,
                                    .gradient = {0.82f, 0.82f, 0.82f}});
    return button.add<Button>();
}

Button& addBuyButton(Object sheet, std::string_view name, std::string_view caption) {
    // Whatever the sheet's width, this puts the centre (128 + 12) / 2 = 70 right of the middle,
    // with the lesser button filling the left end.
    constexpr float kWidth = kShopWidth - kFooterButtonWidth - kFooterGap;
    Button& buy = addButton(sheet, name, caption, {(kShopWidth - kWidth) / 2, kFooterY},
                            {.size = {kWidth, kFooterHeight}, .kind = ButtonKind::Primary, .fontSize = 30});
    buy.object().child(0).setLocalPosition({56 - kWidth / 2, 0, 0});
    addLabel(buy.object(), "total", "0", {kWidth / 2 - 124, 0},
             {.style = theme::figure, .size = {136, 48}, .align = Align::Right});
    addCoin(buy.object(), {kWidth / 2 - 32, 0});
    return buy;
}

Button& addFooterButton(Object sheet, std::string_view name, std::string_view caption) {
    return addButton(sheet, name, caption, {(kFooterButtonWidth - kShopWidth) / 2, kFooterY},
                     {.size = {kFooterButtonWidth, kFooterHeight}, .fontSize = 24});
}

// The event belongs to the `SecondThought` on the button, so the reference is good for as long as
// that component exists.
Event<>& onConfirmed(Button& button) {
    SecondThought& question = button.object().add<SecondThought>();
    addClickSound(button, question);
    button.onClick.add(question, &SecondThought::tap);
    return question.onConfirmed;
}

Button& addSwatch(Object parent, std::string_view name, Vec2 at, Color color, float sheen) {
    const Object swatch = addGroup(parent, name, at);
    addShape(
        swatch, "ring", {},
        {.size = Vec2(66), .color = colors::clear, .radius = kRound, .border = 3, .borderColor = theme::text})
        .object()
        .setActive(false);
    // More sheen gives a deeper gradient: its factor falls from 0.85 at sheen 0 to 0.4 at sheen 1.
    addShape(swatch, "dab", {},
             {.size = Vec2(54),
              .color = color,
              .radius = kRound,
              .border = 1,
              .borderColor = colors::white.withAlpha(0.22f),
              .gradient = colors::white.shaded(0.85f - 0.45f * sheen)});
    if (sheen > 0)
        addShape(swatch, "glint", {-9, 12},
                 {.size = {18, 12}, .color = colors::white.withAlpha(0.8f), .radius = kRound, .softness = 6});
    return swatch.add<Button>(ButtonSettings{.size = Vec2(theme::touch)});
}

// An index that matches no child, such as -1, clears all the rings. The children must come from
// `addSwatch` or have a "ring" of their own.
void markSwatch(Object swatches, int index) {
    for (int swatch = 0; swatch < swatches.childCount(); ++swatch)
        swatches.child(swatch).child("ring").setActive(swatch == index);
}

} // namespace kickstand
