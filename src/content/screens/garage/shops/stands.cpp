/*
 * Builds the spray can window, the decal stand's window and the notice shown while the bike is put
 * back together. A can is taken from the rack or inside the window, a size sets how many areas it
 * covers, and spraying runs the shared painter over those areas in turn. The decal screen shows a
 * choice on the stand at once but saves it when the player applies it. The notice watches the
 * garage each frame and opens when a stand closes.
 */
#include "content/screens/garage/shops/shops.h"

#include "content/models/bike/decals.h"
#include "content/models/bike/paints.h"
#include "content/wiring/bike/bike_dresser.h"
#include "content/worlds/garage/furniture.h"
#include "garage/garage_controller.h"
#include "garage/menu_hub.h"
#include "garage/shops/paint_menu.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "riding/sound/sound_player.h"
#include "shared/stored.h"

namespace kickstand {
namespace {

/// Numbers of the paint menu's colours.
constexpr int kCanPaints[kSprayCanCount] = {4, 6, 13, 18};

struct SpraySize {
    std::string_view caption;
    float dot;
    int areas; ///< How many areas it covers, from the current one on.
};

constexpr SpraySize kSpraySizes[kSpraySizeCount] = {
    {"This part", 14, 1}, {"Two parts", 28, 2}, {"Whole bike", 44, kPaintSlotCount}};
// An index into `kSpraySizes`, so 1 is "Two parts".
constexpr int kUsualSpraySize = 1;

// Cans count from 0 and paints from 1: can 0 holds paint 4, at index 3. The list must have at
// least 18 paints for the last can.
const Paint& canPaint(int can) {
    return paintMenuPaints()[kCanPaints[can] - 1];
}

/// The body goes with the frame, and the rims with the spokes.
PaintSlot pairOf(PaintSlot area) {
    // Relies on the slots running body, rims, spokes, frame: 3 - 0 = 3 and 3 - 1 = 2, and the same
    // sum leads back again.
    return PaintSlot(kPaintSlotCount - 1 - int(area));
}

class SprayScreen : public ShopBehaviour {
public:
    Ref<sliderpaintchange> painter;
    int can = 0;

    void takeCan(int number) {
        // Set before the mesh is requested, as both the name and the colour of the tin come from
        // it.
        can = number;
        size_ = kUsualSpraySize;
        const MeshPtr tin = world().assets().get(joined("spray can ", can),
                                                 [this] { return furniture::sprayCan(canPaint(can).color); });
        find("Main Camera").child(0).get<MeshRenderer>().setMesh(tin);
    }

    void setSize(int size) {
        size_ = size;
        // The names count from 1, as `addSprayCanWindow` gives them, so size 0 lights up
        // "selectspraysize1".
        for (int button = 0; button < kSpraySizeCount; ++button)
            find<Image>(joined("selectspraysize", button + 1)).color =
                button == size ? colors::cyan : colors::grey;
    }

    // `paintnow` works on the painter's current area, so the loop moves `partnumber` through the
    // slots and puts the player's choice back at the end. The current area is painted at each
    // size, its pair from 2 areas up, and the rest at 4. With the rims (slot 1) current and "Two
    // parts" chosen, slots 1 and 2 are painted.
    void spray() {
        const PaintSlot aim = painter->partnumber;
        const int areas = kSpraySizes[size_].areas;
        for (int slot = 0; slot < kPaintSlotCount; ++slot) {
            const PaintSlot area = painter->partnumber = PaintSlot(slot);
            if (area == aim || areas >= (area == pairOf(aim) ? 2 : kPaintSlotCount))
                painter->paintnow(kCanPaints[can]);
        }
        painter->partnumber = aim;
        sounds().soitaspray();
    }

private:
    int size_ = kUsualSpraySize;
};

// Drawn at one size and scaled as a group: the tin of 38 by 82 is about 21 by 45 in the rack, at
// 0.55, and 51 by 111 in the window, at 1.35.
void addCanPicture(Object parent, Vec2 at, float scale, Color paint) {
    const Object can = addGroup(parent, "can", at).setLocalScale(Vec3(scale));
    addShape(can, "nozzle", {0, 41}, {.size = {10, 12}, .color = theme::text, .radius = 2});
    addShape(can, "tin", {0, -4},
             {.size = {38, 82},
              .color = Color::hex(0xdfe4ec),
              .radius = 10,
              .gradient = {0.55f, 0.55f, 0.6f},
              .gradientDirection = Direction::Horizontal});
    addShape(can, "label", {0, -8},
             {.size = {38, 54},
              .color = paint,
              .gradient = {0.6f, 0.6f, 0.6f},
              .gradientDirection = Direction::Horizontal});
}

// Shared by the rack and the window, so another can may be picked while the window is open.
void bindCan(Button& button, int can, SprayScreen& screen) {
    addClickSound(button, screen);
    button.onClick.add(button.object().add<showoptions2>(), &showoptions2::showpaintbuywindow, can);
    button.onClick.add(screen, &SprayScreen::takeCan, can);
}

void fillRack(Object rack, SprayScreen& screen) {
    for (int can = 0; can < kSprayCanCount; ++can) {
        Button& button = addButton(rack, joined("spray can ", can), "", {stripColumnX(can), 0},
                                   {.size = {kStripBarWidth + 16, theme::touch}});
        addCanPicture(button.object(), {-58, 0}, 0.55f, canPaint(can).color);
        addLine(button.object(), "paint", canPaint(can).name, {-36, 0}, 112, {Font::Heading, 22});
        bindCan(button, can, screen);
    }
}

class DecalScreen : public ShopScreen {
public:
    Object sheets;
    Ref<Button> apply;

    // Tries the decal on without saving it. After `save`, `refresh` finds `chosen_` equal to the
    // stored number and disables the button.
    void choose(int number) {
        chosen_ = number;
        showDecal(garage().maalauspaikka, shownModel(), number);
    }

    void save() {
        prefs().setInt(decalKey(shownModel()), chosen_);
        sounds().soitaosto();
    }

private:
    void load() override {
        chosen_ = stored();
        // Set on each opening, since the pictures depend on the model being shown.
        for (int number = 0; number < kDecalCount; ++number)
            sheets.child(number).child(0).get<RawImage>().texture =
                decalMaterial(world().assets(), shownModel(), number)->texture;
    }

    void refresh() override {
        for (int number = 0; number < kDecalCount; ++number)
            sheets.child(number).get<Image>().color = number == chosen_ ? theme::accent : theme::raised;
        apply->interactable = chosen_ != stored();
    }

    // `load` makes no preview here, so the base class's exchange of bikes would have nothing to
    // undo.
    void unload() override {}

    int stored() const { return storedIndex(prefs(), decalKey(shownModel()), kDecalCount); }

    int chosen_ = 0;
};

class ReassemblyNotice : public MenuBehaviour {
public:
    void lateUpdate() override {
        GarageWindow& window = object().get<GarageWindow>();
        // True just in the first update after a stand has closed. Dragging may have turned the
        // stand, so its rotation is cleared for the next visit. Because the bike is tested in the
        // other branch, the notice opens even if one is already there, and closes an update later
        // at the earliest.
        if (wasOnStand_ && !garage().maalaanyt) {
            garage().maalauspaikka.setLocalRotation({});
            window.open();
        } else if (garage().displayBike()) {
            window.close();
        }
        // Updated after the test above, which needs the value of the previous frame.
        wasOnStand_ = garage().maalaanyt;
        // At 180 degrees a second the icon makes a full turn in two seconds, whatever the frame
        // rate.
        if (window.isOpen())
            object().descendant("icon").rotate({0, 0, -180 * deltaTime()});
    }

private:
    bool wasOnStand_ = false;
};

} // namespace

GarageWindowParts addSprayCanWindow(const GarageFrame& frame, Object rack, sliderpaintchange& painter) {
    const GarageWindowParts window = addSideWindow(frame, "buypaintmenu", "Spray cans", kShopSheet);
    window.sheet.get<Image>().color.a = 1; // it stands over the paint menu
    SprayScreen& screen = window.root.add<SprayScreen>();
    screen.painter = painter;
    bindHide(window.close, HubCase::CloseSprayCans);
    fillRack(rack, screen);

    // Four cells of 102 with gaps of 8 come to 432, as do the three sizes below, 3 * 138 + 2 * 9,
    // so both rows end at the same edges.
    constexpr Grid kCans{.columns = kSprayCanCount, .cell = {102, 200}, .gap = 8, .top = kShopTop};
    for (int can = 0; can < kSprayCanCount; ++can) {
        Button& button =
            addOutlinedButton(window.sheet, joined("spraycanselect", can + 1), kCans.at(can), kCans.cell);
        addLabel(button.object(), "caption", canPaint(can).name, {0, -74},
                 {.style = {Font::Heading, 20}, .size = {90, 28}});
        addCanPicture(button.object(), {0, 16}, 1.35f, canPaint(can).color);
        bindCan(button, can, screen);
    }

    constexpr Grid kSizes{.columns = kSpraySizeCount, .cell = {138, 136}, .gap = 9, .top = -52};
    addLine(window.sheet, "heading", "HOW MUCH TO COVER", {-kShopWidth / 2, -26}, kShopWidth, theme::tag);
    for (int size = 0; size < kSpraySizeCount; ++size) {
        Button& button = addOutlinedButton(window.sheet, joined("selectspraysize", size + 1), kSizes.at(size),
                                           kSizes.cell);
        addLabel(button.object(), "caption", kSpraySizes[size].caption, {0, -40},
                 {.style = {Font::Heading, 22}});
        // The mist grows with the amount covered: 30, 44 and 60 across.
        addShape(button.object(), "mist", {0, 18},
                 {.size = Vec2(kSpraySizes[size].dot + 16),
                  .color = theme::text,
                  .radius = kRound,
                  .softness = 14});
        addClickSound(button, screen);
        button.onClick.add(screen, &SprayScreen::setSize, size);
    }

    Button& spray =
        addButton(window.sheet, "spraynow", "Spray", {0, kFooterY},
                  {.size = {kShopWidth, kFooterHeight}, .kind = ButtonKind::Primary, .fontSize = 30});
    bindHide(spray, HubCase::CloseSprayCans);
    spray.onClick.add(screen, &SprayScreen::spray);
    return window;
}

void addDecalWindow(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts shop = addShopWindow(frame, "buydecalsmenu", "Decal stand");
    DecalScreen& screen = shop.root.add<DecalScreen>();
    bindShow(opener, HubCase::DecalStand);
    bindHide(shop.close, HubCase::CloseDecalStand);

    constexpr Grid kGrid{.columns = 2, .cell = {212, 77}, .gap = 8, .top = kShopTop};
    screen.sheets = addGroup(shop.sheet, "decals");
    for (int number = 0; number < kDecalCount; ++number) {
        Button& button =
            addOutlinedButton(screen.sheets, joined("decal ", number), kGrid.at(number), kGrid.cell);
        // Has to stay child 0, where `DecalScreen::load` looks for the picture.
        addGroup(button.object(), "picture").add<RawImage>(RawImageSettings{.size = {156, 52}});
        addClickSound(button, screen);
        button.onClick.add(screen, &DecalScreen::choose, number);
    }
    screen.apply =
        addButton(shop.sheet, "applydecal", "Stick it on", {0, kFooterY},
                  {.size = {kShopWidth, kFooterHeight}, .kind = ButtonKind::Primary, .fontSize = 30});
    bindHide(*screen.apply, HubCase::CloseDecalStand);
    screen.apply->onClick.add(screen, &DecalScreen::save);
}

void addReassemblyNotice(const GarageFrame& frame) {
    const Object notice = addGroup(frame.windows, "reassembly", kPutAway);
    // Can be added ahead of the window it drives, because it looks that up at each update and not
    // when it is created.
    notice.add<ReassemblyNotice>();
    notice.add<GarageWindow>();
    addDimmer(notice);
    const Object plate = addPanel(notice, "plate", {}, {488, 104}, theme::window).object();
    addIcon(plate, Icon::Settings, {-192, 0}, 48, theme::accent);
    addLine(plate, "caption", "Putting your bike together", {-148, 0}, 368, {Font::Heading, 30});
}

} // namespace kickstand
