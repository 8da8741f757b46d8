/*
 * Builds the tuning window and keeps its widgets in step with the part slot on show. The window
 * has three page tabs with their slot tabs, one row of stage buttons shared by all slots, and a
 * confirm button, all handed to a TuningScreen. A page tab leads through showPage to that page's
 * first slot, and showSlot then drops what was armed or on trial before it opens the new slot. The
 * refresh pass repaints from state alone: shown_, the garage's osakaytossa and the stages stored
 * in prefs.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/wiring/bike/bike_dresser.h"
#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "garage/model_record.h"
#include "garage/shops/tuning_shop.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

struct SlotLook {
    PartSlot slot;
    std::string_view caption;
    Icon icon;
    std::string_view effect;
};

constexpr int kPageCount = 3;
// This is an integer division, so kPartSlotCount has to be a multiple of kPageCount; a remainder
// would leave the last slots without a tab. The twelve looks below make four to a page.
constexpr int kSlotsPerPage = kPartSlotCount / kPageCount;
constexpr int kThreePageLayout = 2;
constexpr std::string_view kPageCaptions[kPageCount] = {"Engine", "Chassis", "Extras"};

/// Page by page.
constexpr SlotLook kSlots[kPartSlotCount] = {
    {PartSlot::Motor, "Motor", Icon::Settings, "More speed and lift, at the cost of grip"},
    {PartSlot::Intake, "Intake", Icon{0xefd8}, "Much more speed and lift, and less grip"},
    {PartSlot::Exhaust, "Exhaust", Icon::Flame, "A little more speed and acceleration"},
    {PartSlot::Cdi, "CDI", Icon::Bolt, "A hotter ignition makes the revs climb faster"},
    {PartSlot::Tyres, "Tyres", Icon::Wheel, "Much more grip"},
    {PartSlot::Rims, "Rims", Icon{0xe3af}, "Lighter wheels accelerate better"},
    {PartSlot::Suspension, "Suspension", Icon{0xe8d5}, "More grip, and a calmer front wheel"},
    {PartSlot::Swingarm, "Swingarm", Icon{0xe8d4}, "A longer arm keeps the front wheel down"},
    {PartSlot::Nos, "NOS", Icon::DoubleUp, "A burst of speed at the press of a button"},
    {PartSlot::WheelieBar, "Wheelie bar", Icon::Shield, "Catches you when a wheelie goes too far"},
    {PartSlot::Disc, "Disc", Icon::Disc, "Stronger brakes"},
    {PartSlot::Handle, "Handle", Icon::Moped, "A matter of taste"},
};

struct StageLook {
    std::string_view name;
    Icon icon;
};

constexpr StageLook kStages[kPartStageCount] = {{"Stock", Icon::Wrench},
                                                {"Street", Icon{0xe400}},
                                                {"Sport", Icon{0xe401}},
                                                {"Race", Icon{0xe3fb}},
                                                {"Pro", Icon{0xe3fd}}};

constexpr Color kDimOutline = Color::hex(0x3a4358);
// Counts the children of a stage card in the order addStageButton adds them: icon 0, lamps 1 and
// 2, caption 3, price 4, condition 5. A child added before the condition label shifts this number.
constexpr int kConditionChild = 5;

class TuningScreen : public ShopScreen {
public:
    Ref<categorypage> pages;
    std::array<Object, kPageCount> pageTabs;
    std::array<Object, kPartSlotCount> slotTabs; ///< In the order of `kSlots`.
    // Child 0 is the effect label, so the button for stage n is child n + 1.
    Object stageButtons;
    Ref<Text> effect;
    Ref<buyupgnow> confirm;

    // Page 1 opens on slot 1 * 4 = 4, the tyres. Going through showSlot means that a change of
    // page also ends a trial.
    void showPage(int page) {
        selectTab(pageTabs[page]);
        pages->avaasivu(page);
        showSlot(page * kSlotsPerPage);
    }

    /// Whatever was being tried in the last slot comes off the bike.
    void showSlot(int index) {
        shown_ = index;
        // Disarming comes first, so that a stage chosen in the slot being left does not stay up
        // for confirmation under the new one.
        confirm->disarm();
        // showStages passes on osakaytossa as it stands at that moment, so the reload has to come
        // before it, or the bike would keep wearing the tried part.
        garage().loadShownStages();
        shownBike().get<rendertiedot>().loadRideStats();
        showStages();
        effect->setText(kSlots[index].effect);
        // The tab's own handler is run from here and not bound to the button, so a slot opened by
        // load or showPage goes through it just like one that was pressed.
        slotTabs[index].get<uppikategoriat>().clickmee();
    }

    /// The shop itself shows only some of the parts that can be seen.
    void showStages() { shownBike().get<BikeDresser>().showPartStages(garage().osakaytossa); }

private:
    void load() override { showPage(0); }

    void refresh() override {
        for (int index = 0; index < kPartSlotCount; ++index) {
            slotTabs[index].get<Image>().color = index == shown_ ? theme::accent : kDimOutline;
            // The marks are the third thing addSlotTab puts on a tab, after the caption and the
            // icon.
            const Object marks = slotTabs[index].child(2);
            // With stage 2 stored, child 3 turns green and the other marks grey; child 0 is only
            // the spacer.
            for (int stage = 0; stage < kPartStageCount; ++stage)
                marks.child(stage + 1).get<Image>().color =
                    stage == fitted(index) ? colors::green : colors::grey;
        }
        for (int stage = 0; stage < kPartStageCount; ++stage)
            refreshStage(stageButtons.child(stage + 1), stage);
        confirm->object().get<Button>().interactable = confirm->isArmed();
        confirm->object().child("prompt").setActive(!confirm->isArmed());
        // The coin follows the button's own text, child 0: a line break in it is taken as the sign
        // of a price, and a text without one, or an empty text, hides the coin.
        const bool showsPrice = confirm->object().child(0).get<Text>().text().find('\n') != std::string::npos;
        confirm->object().child("coin").setActive(showsPrice);
    }

    // Keeps two states apart. The outline marks the stage the bike wears now, which may be only on
    // trial, and the badge marks the stored one. With stage 1 stored and stage 3 on trial, card 3
    // has the bright outline and card 1 the badge.
    void refreshStage(Object button, int stage) const {
        const PartSlot slot = kSlots[shown_].slot;
        const bool isFitted = stage == fitted(shown_);
        // Slots from kRecordedPartCount upwards show no condition, whatever isused says.
        const bool hasCondition = button.get<buyupgrades>().isused && int(slot) < kRecordedPartCount;
        button.get<Image>().color = stage == garage().osakaytossa[int(slot)] ? theme::good : kDimOutline;
        button.child("fitted").setActive(isFitted);
        // The label also appears without a condition, on stages that are not fitted; stock, stage
        // 0, is left out of that. The two lamps need the condition itself.
        button.child(kConditionChild).setActive(hasCondition || (!isFitted && stage > 0));
        button.child(1).setActive(hasCondition);
        button.child(2).setActive(hasCondition);
    }

    // Takes a position in kSlots, not a PartSlot value. The stage is read from prefs at each call,
    // so there is no copy here to keep up to date.
    int fitted(int index) const { return storedPartStage(prefs(), kSlots[index].slot, shownModel()); }

    // A position in kSlots; it has to go through the table before it can index osakaytossa.
    int shown_ = 0;
};

Object addSlotTab(Object page, int index, TuningScreen& screen) {
    constexpr Grid kGrid{.columns = kSlotsPerPage, .cell = {102, 96}, .gap = 8, .top = kShopTop - 64};
    const SlotLook& look = kSlots[index];
    // The index runs on across the pages, and the remainder gives the column: slot 6 stands in
    // column 2 of its page.
    Button& tab =
        addOutlinedButton(page, joined("slot ", look.slot), kGrid.at(index % kSlotsPerPage), kGrid.cell);
    addLabel(tab.object(), "caption", look.caption, {0, -10},
             {.style = {Font::Heading, 20}, .size = {92, 28}});
    addIcon(tab.object(), look.icon, {0, 22}, 32);

    // The model's record colours these marks as children 1 to 5.
    const Object marks = addGroup(tab.object(), joined("pohja", int(look.slot) + 1), {0, -32});
    // Takes up child 0, so that stage 0 gets child 1 and stage 4 gets child 5.
    addGroup(marks, "spacer");
    // Offsets run from -28 for stage 0 to 28 for stage 4; the 2 is the middle of five stages.
    for (int stage = 0; stage < kPartStageCount; ++stage)
        addShape(marks, "mark", {14 * float(stage - 2), 0}, {.size = {11, 5}, .radius = kRound});

    tab.object().add<uppikategoriat>(look.slot);
    addClickSound(tab, screen);
    tab.onClick.add(screen, &TuningScreen::showSlot, index);
    return tab.object();
}

void addStageButton(int stage, TuningScreen& screen) {
    constexpr Grid kGrid{.columns = kPartStageCount, .cell = {80, 180}, .gap = 8, .top = 4};
    const auto& [name, icon] = kStages[stage];
    Button& button =
        addOutlinedButton(screen.stageButtons, joined("buybuttonii", stage + 1), kGrid.at(stage), kGrid.cell);
    const Object card = button.object();
    addIcon(card, icon, {0, 48}, 40, stage == 0 ? theme::mutedText : theme::accent);
    // The groups, not the lamps inside them, are the card's children 1 and 2, which refreshStage
    // switches.
    for (float x : {-15.0f, 15.0f})
        addShape(addGroup(card, "light", {x, -78}), "lamp", {}, {.size = {26, 4}, .radius = kRound});
    addLabel(card, "caption", name, {0, 10}, {.style = {Font::Heading, 23}, .size = {72, 32}});
    addLabel(card, "price", "0", {12, -18}, {.style = {Font::Heading, 22, theme::gold}});
    addLabel(card, "condition", "", {0, -52},
             {.style = {Font::Bold, 15, theme::mutedText}, .size = {72, 40}});
    addCoin(card, {-10, -18}, 18);
    const Object fitted =
        addShape(card, "fitted", {0, 88}, {.size = {68, 22}, .color = theme::good, .radius = kRound})
            .object();
    addLabel(fitted, "word", "FITTED", {}, {.style = {Font::Bold, 13, theme::window.withAlpha(1), 0.04f}});

    buyupgrades& offer = card.add<buyupgrades>(stage);
    offer.uppikuvat.fill(spriteOf(icon));
    offer.uppitekstit.fill(std::string(name));
    addClickSound(button, offer);
    button.onClick.add(offer, &buyupgrades::buyme);
    // Added after buyme, because it dresses the bike from the stages as they stand when it runs.
    button.onClick.add(screen, &TuningScreen::showStages);
}

} // namespace

void addTuningWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts shop = addShopWindow(frame, "tuningmenu", "Tuning");
    TuningScreen& screen = shop.root.add<TuningScreen>();
    bindShow(opener, HubCase::Tuning);
    bindHide(shop.close, HubCase::Tuning);
    bindWindow(opener, shop);
    addStatStrip(shop);

    constexpr float kTabWidth = kShopWidth / kPageCount;
    screen.pages = addGroup(shop.sheet, "slot pages").add<categorypage>(kThreePageLayout);
    // Tab centres lie at -1, 0 and 1 tab widths, which suits exactly three pages.
    for (int page = 0; page < kPageCount; ++page) {
        Button& tab = addTab(shop.sheet, joined("tuning page ", page), kPageCaptions[page],
                             {kTabWidth * float(page - 1), kShopTop - 24}, kTabWidth);
        addClickSound(tab, screen);
        tab.onClick.add(screen, &TuningScreen::showPage, page);
        screen.pageTabs[page] = tab.object();

        const Object slots = addGroup(screen.pages->object(), "page");
        // One index serves both slotTabs and kSlots, which keeps the two in the same order; page 2
        // takes slots 8 to 11.
        for (int index = page * kSlotsPerPage; index < (page + 1) * kSlotsPerPage; ++index)
            screen.slotTabs[index] = addSlotTab(slots, index, screen);
    }

    screen.stageButtons = addGroup(shop.sheet, "stages");
    // Has to be added before the stage buttons, which are counted from child 1.
    screen.effect = addLabel(screen.stageButtons, "effect", "", {0, 37},
                             {.style = theme::note, .size = {kShopWidth, 28}});
    for (int stage = 0; stage < kPartStageCount; ++stage)
        addStageButton(stage, screen);

    constexpr float kConfirmHeight = 88;
    // The centre moves up by half of the extra height, so the lower edge stays where a button of
    // kFooterHeight would have it.
    Button& confirm =
        addButton(shop.sheet, "buyupgradesnow", "", {0, kFooterY + (kConfirmHeight - kFooterHeight) / 2},
                  {.size = {kShopWidth, kConfirmHeight}, .kind = ButtonKind::Primary, .fontSize = 30});
    addLabel(confirm.object(), "prompt", "Choose a stage", {}, {.style = theme::figure});
    addCoin(confirm.object(), {-28, -16}, 24);
    screen.confirm = confirm.object().add<buyupgnow>();
    confirm.onClick.add(*screen.confirm, &buyupgnow::ostaosanyt);
}

} // namespace kickstand
