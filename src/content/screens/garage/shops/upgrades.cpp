/*
 * Builds the upgrades window, with a row for each kind of upgrade and a slider for the gearing of
 * the bike on show. UpgradesScreen holds the rows' buyupgrade components and the slider: load
 * points them at the shown model, and refresh paints each row from its level and paidlevel. A
 * moved slider goes through setGearing to prefs and to the bike. Prefs hold the gearing as a
 * change around 0 and slider2 holds it as a factor around 1, so load and setGearing have to stay
 * each other's inverse.
 */
#include "content/screens/garage/shops/shops.h"

#include "garage/model_record.h"
#include "garage/shops/upgrades.h"
#include "platform/prefs/prefs.h"

namespace kickstand {
namespace {

// Indexed by UpgradeKind, so the order has to follow that enumeration. The number of captions also
// decides how many rows are built.
constexpr std::string_view kCaptions[] = {"Motor", "RPM", "Suspension", "Turbo"};
constexpr Grid kRows{.cell = {kShopWidth, 88}, .gap = 8, .top = kShopTop};

/// The slider has a notch for each of these steps to either side of the stock gearing.
constexpr float kGearingSteps = 5;

class UpgradesScreen : public ShopScreen {
public:
    std::vector<Ref<buyupgrade>> rows;
    Ref<Slider> gearing;

    // Notch 5 gives a change of the whole kGearingRange, notch -5 its negative, and notch 0 leaves
    // slider2 at 1, the stock gearing.
    void setGearing(float notch) {
        const float change = notch / kGearingSteps * kGearingRange;
        prefs().setFloat(gearingKey(shownModel()), change);
        shownBike().get<rendertiedot>().slider2 = 1 + change;
    }

private:
    void load() override {
        for (const Ref<buyupgrade>& row : rows) {
            // The model has to be set before check, which takes no argument and would otherwise
            // work with the number left from the last load.
            row->bikenumber = shownModel();
            row->check();
        }
        // Undoes the sum in setGearing: a slider2 of 1 + kGearingRange comes back as notch 5.
        gearing->setValue((shownBike().get<rendertiedot>().slider2 - 1) / kGearingRange * kGearingSteps);
    }

    void refresh() override {
        for (const Ref<buyupgrade>& row : rows) {
            // A full row has nothing left to sell, so its press would only offer coins.
            const bool isFull = row->level >= kHighestUpgradeLevel;
            row->object().get<Button>().interactable = !isFull;
            row->object().child("plus").setActive(!isFull);
            const Object pips = row->object().child("pips");
            // With level 3 and paidlevel 5, pips 0 to 2 get the accent, 3 and 4 are muted and the
            // rest stay hairline. The level is tested first, so a paidlevel no higher than it adds
            // nothing.
            for (int pip = 0; pip < kHighestUpgradeLevel; ++pip)
                pips.child(pip).get<Image>().color = pip < row->level       ? theme::accent
                                                     : pip < row->paidlevel ? theme::mutedText
                                                                            : theme::hairline;
        }
    }
};

buyupgrade& addRow(Object sheet, UpgradeKind kind) {
    constexpr float kLeft = theme::gap - kShopWidth / 2, kRight = -kLeft;
    // The component and the button both go on this object, and refresh finds "plus" and "pips"
    // below it by name.
    const Object row = addGroup(sheet, joined("upgrade ", kCaptions[int(kind)]), kRows.at(int(kind)));
    row.add<Image>(ImageSettings{.size = kRows.cell,
                                 .color = theme::raised,
                                 .radius = theme::buttonRadius,
                                 .border = 1,
                                 .borderColor = theme::hairline});
    addLabel(row, "price", "", {kRight - 104, 0},
             {.style = {Font::Heading, 24, theme::gold}, .size = {88, 40}, .align = Align::Right});
    addLine(row, "caption", kCaptions[int(kind)], {kLeft, 14}, 128, {Font::Heading, 25});
    addLabel(row, "level", "", {kLeft + 154, 14},
             {.style = theme::note, .size = {52, 28}, .align = Align::Right});
    Button& minus = addIconButton(row, joined("lower ", kCaptions[int(kind)]), Icon::Minus, {kLeft + 218, 0},
                                  ButtonKind::Glass, 52);
    minus.size = Vec2(theme::touch);
    minus.onClick.add(minus.object().add<minuslevel>(), &minuslevel::click);

    const Object pips = addGroup(row, "pips", {kLeft + 8, -18});
    for (int pip = 0; pip < kHighestUpgradeLevel; ++pip)
        addShape(pips, "pip", {18.3f * float(pip), 0}, {.size = {15, 10}, .radius = 3});
    const Object plus = addGroup(row, "plus", {kRight - 24, 0});
    addShape(plus, "disc", {}, {.size = Vec2(52), .color = theme::accent, .radius = kRound});
    addIcon(plus, Icon::Plus, {}, 34);

    buyupgrade& upgrade = row.add<buyupgrade>(kind);
    // The whole row is the buy button, and this is the one refresh disables at the highest level.
    // The minus button has a Button of its own, which refresh leaves alone.
    row.add<Button>().onClick.add(upgrade, &buyupgrade::click);
    return upgrade;
}

Slider& addGearing(Object sheet) {
    constexpr float kY = -236;
    addLabel(sheet, "caption", "Gearing", {0, kY + 40}, {.style = {Font::Heading, 25}});
    // Both captions use the same centred box, and only their alignment sends them to opposite
    // ends.
    for (const auto& [caption, align] : {std::pair("ACCELERATION", Align::Left), {"TOP SPEED", Align::Right}})
        addLabel(sheet, "end", caption, {0, kY - 38},
                 {.style = theme::tag, .size = {kShopWidth - 24, 24}, .align = align});
    // Whole notches from -5 to 5 make eleven positions, so the stock gearing at 0 can be hit
    // exactly.
    Slider& slider = addSlider(sheet, "gearing", {0, kY},
                               {.size = {kShopWidth, theme::touch},
                                .minValue = -kGearingSteps,
                                .maxValue = kGearingSteps,
                                .wholeNumbers = true},
                               theme::cool);
    slider.onValueChanged.add(slider.object().add<tuneslider>(), &tuneslider::valuechangee);
    return slider;
}

} // namespace

void addUpgradesWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts shop = addShopWindow(frame, "upgradesmenu", "Upgrades");
    UpgradesScreen& screen = shop.root.add<UpgradesScreen>();
    bindWindow(opener, shop);
    addStatStrip(shop);
    for (int kind = 0; kind < std::ssize(kCaptions); ++kind)
        screen.rows.push_back(addRow(shop.sheet, UpgradeKind(kind)));
    screen.gearing = addGearing(shop.sheet);
    // Joins the tuneslider listener that addGearing has already attached, so a change of notch
    // reaches both.
    screen.gearing->onValueChanged.add(screen, &UpgradesScreen::setGearing);
}

} // namespace kickstand
