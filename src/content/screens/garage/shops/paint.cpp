/*
 * Builds the window that repaints the bike area by area, either on a preview copy or on the parts
 * of an open paint stand. The painter holds the shared state: `partnumber` is the current area and
 * `stored` has a paint number for each area. Tabs and swatches act on the painter, and the screen
 * reads the result back each frame instead of being told of changes. Loading notes whether a stand
 * is open, and `showArea` and `unload` branch on that.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/models/bike/paints.h"
#include "content/wiring/bike/bike_dresser.h"
#include "garage/garage_controller.h"
#include "garage/hub/stand_groups.h"
#include "garage/menu_hub.h"
#include "garage/shops/paint_menu.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/number_text.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr int kPaintPrice = 1500;
// Paint numbers count from 1, so number n sits at index n - 1 of the paint list. Number 1 is the
// model's own finish, which has to be looked up for each area.
constexpr int kFactoryPaint = 1;

struct AreaTab {
    std::string_view caption;
    void (sliderpaintchange::*select)();
    StandGroup group;
};

/// In the order of `PaintSlot`.
constexpr AreaTab kTabs[kPaintSlotCount] = {{"Body", &sliderpaintchange::isbody, StandGroup::Bodywork},
                                            {"Rims", &sliderpaintchange::isrim1, StandGroup::Hoops},
                                            {"Spokes", &sliderpaintchange::isrim2, StandGroup::Spokes},
                                            {"Frame", &sliderpaintchange::ischassis, StandGroup::Chassis}};

/// The wheels come off the bike a wheelbase apart, which is wider than the stand.
void stackWheels(Object first) {
    constexpr Vec3 kStep{0.14f, 0, 0.2f};
    Vec3 place = first.position();
    // The first matching child lands 0.14 in x and 0.2 in z from the parent, the second 0.28 and
    // 0.4. Starting from the parent's position means that a second run gives the same places
    // instead of drifting.
    for (const Object wheel : first.children())
        if (wheel.tag() == first.tag())
            wheel.setPosition(place += kStep);
}

class PaintScreen : public ShopScreen {
public:
    Ref<sliderpaintchange> painter;
    Ref<showoptions2> standHub;
    Ref<Button> save, closeCans;
    Ref<Text> title, paintName;
    Object swatches, cans, tabs;

    /// A stand shows one group of parts at a time, and only what shows takes paint.
    void showArea() {
        const PaintSlot area = painter->partnumber;
        // One entry of `maalit` serves all the areas as number 1, so it is swapped for the current
        // area before anything is painted with it.
        painter->maalit[kFactoryPaint - 1] = unpaintedMaterial(world(), shownModel(), area);
        if (!isOnStand_)
            return;
        showStandGroup(garage().maalauspaikka, kTabs[int(area)].group);
        painter->paintnow(chosen(area));
    }

private:
    void load() override {
        // Kept for the whole visit, so that `unload` takes the same branch as `load` even if the
        // garage's flag has changed by then.
        isOnStand_ = garage().maalaanyt;
        if (!isOnStand_)
            showPreviewBike();
        title->setText(isOnStand_ ? "Paint stand" : "Paint");
        cans.setActive(isOnStand_);
        object().child(0).setActive(true); // the hub switches it off as the stand closes
        painter->loadmopedcolors();
        painter->showArea(PaintSlot::Body);
        if (isOnStand_)
            for (StandGroup group : {StandGroup::Hoops, StandGroup::Spokes})
                stackWheels(garage().maalauspaikka.child(int(group)));
        showArea();
    }

    void refresh() override {
        const std::span<const Paint> paints = paintMenuPaints();
        markSwatch(swatches, chosen(painter->partnumber) - 1);
        paintName->setText(paints[chosen(painter->partnumber) - 1].name);
        // Starts from false each frame and is raised by an area whose paint differs from the saved
        // one. Both numbers go through `asPaint`, so a saved 0 and a chosen 1 count as equal.
        save->interactable = false;
        for (int slot = 0; slot < kPaintSlotCount; ++slot) {
            const int number = chosen(PaintSlot(slot));
            tabs.child(slot).child("chip").get<Image>().color =
                (number == kFactoryPaint ? unpaintedMaterial(world(), shownModel(), PaintSlot(slot))->color
                                         : paints[number - 1].color);
            if (number != asPaint(prefs().getInt(keys::usedColor(kPaintAreas[slot].keyNumber))))
                save->interactable = true;
        }
    }

    // With a stand open no preview was made, so the base class's exchange of bikes is skipped and
    // the spray cans' window is closed along with this one.
    void unload() override {
        if (!isOnStand_)
            return ShopScreen::unload();
        closeCans->onClick();
        standHub->showopti();
    }

    int chosen(PaintSlot area) const { return asPaint(painter->stored[int(area)]); }

    // Keeps the result minus 1 a valid index while the list has a paint in it. With 20 paints, 20
    // stays 20, while 0 and 21 both give 1.
    static int asPaint(int number) {
        return number > kFactoryPaint && number <= std::ssize(paintMenuPaints()) ? number : kFactoryPaint;
    }

    bool isOnStand_ = false;
};

void addAreaTabs(Object sheet, PaintScreen& screen) {
    constexpr Grid kGrid{.columns = kPaintSlotCount, .cell = {102, 72}, .gap = 8, .top = kShopTop};
    screen.tabs = addGroup(sheet, "areas");
    // Tabs are added in slot order because `refresh` finds them by child index, and the chip
    // inside by its name.
    for (int slot = 0; slot < kPaintSlotCount; ++slot) {
        Button& tab = addOutlinedButton(screen.tabs, kPaintAreas[slot].tab, kGrid.at(slot), kGrid.cell);
        addLabel(tab.object(), "caption", kTabs[slot].caption, {0, 10}, {.style = {Font::Heading, 23}});
        addShape(
            tab.object(), "chip", {0, -17},
            {.size = {56, 12}, .radius = kRound, .border = 1, .borderColor = colors::white.withAlpha(0.3f)});
        tab.onClick.add(*screen.painter, kTabs[slot].select);
        tab.onClick.add(screen, &PaintScreen::showArea);
    }
}

void addSwatches(Object sheet, PaintScreen& screen) {
    constexpr Grid kGrid{.columns = 6, .cell = Vec2(theme::touch), .gap = 9, .top = kShopTop - 88};
    screen.swatches = addGroup(sheet, "swatches");
    for (int number = 1; const Paint& paint : paintMenuPaints()) {
        Button& swatch = addSwatch(screen.swatches, joined("paint ", paint.name), kGrid.at(number - 1),
                                   paint.color, paint.metal);
        if (number == kFactoryPaint)
            addIcon(swatch.object(), Icon::Restart, {}, 30, theme::window);
        addClickSound(swatch, screen);
        // The increment comes after the binding has taken this swatch's number. Numbers and
        // children stay in step: paint 7 is child 6, the index `refresh` passes to `markSwatch`.
        swatch.onClick.add(*screen.painter, &sliderpaintchange::paintnow, number++);
    }
    screen.paintName = addLabel(sheet, "paint name", "", {0, -184}, {.style = theme::heading});
}

} // namespace

void addPaintWindow(const GarageFrame& frame, Button& opener, Button& standOpener,
                    sliderpaintchange& painter) {
    painter.maalit = paintMaterials(frame.world().assets(), paintMenuPaints());
    painter.price = kPaintPrice;

    const GarageWindowParts shop = addShopWindow(frame, "paintmenu", "Paint");
    PaintScreen& screen = shop.root.add<PaintScreen>();
    // Set before the tabs and swatches are added, as both dereference it to bind their handlers.
    screen.painter = painter;
    screen.title = shop.title;
    bindShow(opener, HubCase::PaintMenu);
    screen.standHub = bindShow(standOpener, HubCase::PaintStand);
    bindHide(shop.close, HubCase::PartsMenu);
    addAreaTabs(shop.sheet, screen);
    addSwatches(shop.sheet, screen);

    screen.save = addBuyButton(shop.sheet, "savecolor", "Paint");
    screen.save->object().child(1).get<Text>().setText(coinText(kPaintPrice));
    screen.save->onClick.add(painter, &sliderpaintchange::savecolor);
    onConfirmed(addFooterButton(shop.sheet, "resetcolors", "Strip all"))
        .add(painter, &sliderpaintchange::resetcolors);

    screen.cans = addStrip(shop.root);
    const GarageWindowParts cans = addSprayCanWindow(frame, screen.cans, painter);
    screen.closeCans = cans.close;
    // Once the cans are put away, the stand shows the current area again, painted from `stored`.
    // The check is there because `unload` closes the cans too.
    cans.window.onClose.add(screen, [&screen] {
        if (screen.object().get<GarageWindow>().isOpen())
            screen.showArea();
    });
}

} // namespace kickstand
