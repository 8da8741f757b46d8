/*
 * Builds the settings dialog: six tiles on the left, a small picture of the riding controls on the
 * right, and the gearbox and erase dialogs behind two of the tiles. The graphics, layout and
 * throttle tiles each carry a component that handles their clicks, while the sound tile also reads
 * the prefs back to refresh its caption. The picture copies the ride screen's object names, so
 * those names and their nesting matter as much as the looks. Tiles are placed in the order in
 * which they are created.
 */
#include "content/screens/garage/windows/windows.h"

#include "garage/menu_hub.h"
#include "garage/ride_buttons.h"
#include "garage/settings.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "riding/sound/mute_button.h"
#include "riding/spawn/bike_spawn.h"
#include "riding/throttle_input.h"

namespace kickstand {
namespace {

constexpr Vec2 kWindowSize{1040, 416};
constexpr Vec2 kPreviewSize{512, 304};
constexpr float kBodyTop = kWindowSize.y / 2 - theme::titleBar;
constexpr Grid kTiles{.columns = 3, .cell = {146, 146}, .top = kBodyTop};

// The caption's box is 12 smaller than the pad each way, which keeps it inside the border. The pad
// is returned so that the caller can switch it off.
Object addPreviewPad(Object parent, std::string_view name, std::string_view caption, Vec2 at, Vec2 size,
                     Color color = theme::raised) {
    const Object pad =
        addShape(
            parent, name, at,
            {.size = size, .color = color, .radius = kRound, .border = 1.5f, .borderColor = theme::hairline})
            .object();
    addLabel(pad, "caption", caption, {}, {.style = {Font::Bold, 14}, .size = size - 12.0f});
    return pad;
}

/// A small ride screen, with the names that the layout and throttle settings act on.
void addControlsPreview(Object sheet) {
    // Puts the right edge one margin inside the window: (1040 - 512) / 2 = 264 would touch the
    // edge, and the margin is taken off that.
    const Vec2 at{(kWindowSize.x - kPreviewSize.x) / 2 - theme::margin, kBodyTop - kPreviewSize.y / 2};
    const Object screen = addPanel(sheet, "controls preview", at, kPreviewSize, theme::sunken).object();
    addLabel(screen, "caption", "YOUR RIDING CONTROLS", {0, 124}, {.style = theme::tag});
    addIcon(screen, Icon::Bike, {0, 32}, 96, theme::hairline);

    constexpr Vec2 kLarge(88), kSmall(76);
    // Leaves an empty, named object at the place and passes the place on, so a pad and its anchor
    // start at the same point from a single pair of numbers.
    const auto anchor = [&](std::string_view name, Vec2 place) {
        addGroup(screen, name, place);
        return place;
    };
    // Both forms of the throttle sit under "Accel" and "Control" at the same anchor. The slider
    // starts switched off and the button on, which agrees with the first caption of the throttle
    // tile.
    const Object throttle = addGroup(addGroup(screen, "Accel", anchor("accelplace1", {196, -92})), "Control");
    addPreviewPad(throttle, "slider", "GAS", {0, 28}, {56, 144}, theme::accent).setActive(false);
    addPreviewPad(throttle, "button", "GAS", {}, kLarge, theme::accent);
    addPreviewPad(screen, "Brake", "BRAKE", anchor("accelplace1a", {104, -100}), kSmall);
    addPreviewPad(screen, "Leanback", "WHEELIE", anchor("accelplace2", {-196, -92}), kLarge);
    addPreviewPad(screen, "clutch", "CLUTCH", anchor("accelplace2a", {-104, -100}), kSmall);
    addPreviewPad(screen, "Leanforward", "ENDO", anchor("accelplace2b", {-196, 64}), kSmall);
}

void bindSound(Button& button) {
    // Counts on the order of a button's children: 0 is the caption, used below, and 1 is the icon,
    // which carries the mute component.
    mutesound& mute = button.object().child(1).add<mutesound>();
    mute.muted = spriteOf(Icon::SoundOn);
    mute.normal = spriteOf(Icon::SoundOff);
    // Only a stored 1 reads as Off; every other value reads as On. The caption's handle is copied,
    // since the click handler outlives this function.
    const auto showState = [caption = button.object().child(0)] {
        const bool isMuted = caption.world().prefs().getInt(keys::muted) == 1;
        caption.get<Text>().setText(isMuted ? "Sound:\nOff" : "Sound:\nOn");
    };
    showState();
    button.onClick.add(mute, &mutesound::changevoice);
    // Bound after changevoice, so that the caption is written from the value the click has just
    // changed.
    button.onClick.add(mute, showState);
}

void addGearboxWindow(const GarageFrame& frame, Button& opener) {
    constexpr float kWidth = 552;
    const GarageWindowParts window =
        addDialog(frame, "activatemanual", "Gearbox", {kWidth + 2 * theme::margin, 360});
    bindShow(opener, HubCase::Gearbox);
    bindHide(window.close, HubCase::Gearbox);

    Toggle& toggle = addToggle(window.sheet, "Toggle", "Expert mode", {0, 52}, kWidth);
    addLabel(
        window.sheet, "note",
        "In expert mode you change gear yourself. A few bikes have no gears to change, and stay automatic.",
        {0, -16}, {.style = theme::note, .size = {kWidth, 56}, .align = Align::Left, .wrap = true});
    expertmodee& expert = window.root.add<expertmodee>();
    expert.ready = true;
    // Closing sets the switch back to the mode that `expert` holds, so a change made without Apply
    // is not still showing at the next opening. Both captures refer to the components, not to
    // locals that end with this function.
    window.window.onClose.add(expert, [&] { toggle.setOn(expert.paalla); });
    // The switch itself changes no setting here; the click on this button is what reaches the
    // expert mode component.
    addButton(window.sheet, "applygearbox", "Apply", {0, -124},
              {.size = {kWidth, theme::touch}, .kind = ButtonKind::Primary})
        .onClick.add(expert, &expertmodee::click);
}

// This dialog is the only question asked: Keep it just closes the window, while the other button
// goes straight to resetcareer.
void addEraseWindow(const GarageFrame& frame, Button& opener) {
    constexpr Vec2 kAnswer{268, theme::touch};
    const GarageWindowParts window = addDialog(frame, "erasemenu", "Erase your career?", {600, 288});
    bindWindow(opener, window);
    addLabel(window.sheet, "warning",
             "Your coins, bikes, records and settings will all be gone, and cannot be brought back.", {0, 12},
             {.size = {552, 64}, .align = Align::Left, .wrap = true});

    addButton(window.sheet, "keepcareer", "Keep it", {-142, -88}, {.size = kAnswer})
        .onClick.add(window.window, &GarageWindow::close);
    Button& erase = addButton(window.sheet, "resetcareer", "Erase everything", {142, -88}, {.size = kAnswer});
    erase.object().get<Image>().color = theme::bad.shaded(0.8f);
    // The scene must already hold "bikespawn" with its component when the settings are built, as
    // it is looked up now and not at the click.
    erase.onClick.add(frame.world().scene().find("bikespawn").get<bikespawn>(), &bikespawn::resetcareer);
}

} // namespace

void addSettingsWindows(const GarageFrame& frame, Button& opener) {
    const GarageWindowParts window = addDialog(frame, "settingsmenu", "Settings", kWindowSize);
    bindWindow(opener, window);
    addControlsPreview(window.sheet);

    // Moves the tiles left by (512 + 18) / 2 = 265, half of the preview's width and a gap, to make
    // room for it.
    const Object tiles = addGroup(window.sheet, "tiles", {-(kPreviewSize.x + 18) / 2, 0});
    // Each new tile takes the next free cell, so the order of the calls below is the order on
    // screen: three in the first row, three in the second. Moving a call moves its tile.
    const auto addTile = [&](std::string_view name, std::string_view caption, Icon icon) -> Button& {
        return addButton(tiles, name, caption, kTiles.at(tiles.childCount()),
                         {.size = kTiles.cell, .icon = icon, .fontSize = 22});
    };

    bindSound(addTile("sound", "Sound", Icon::SoundOn));

    Button& graphics = addTile("graphics", "Graphics:\nLow", Icon::Sparkle);
    // Child 0 is the button's caption, as in bindSound(). It gets its name before the component is
    // added, so it can be found by that name from the start; the throttle tile does the same.
    graphics.object().child(0).setName("graphicstext");
    graphics.onClick.add(graphics.object().add<shadowsettings>(), &shadowsettings::change);

    Button& layout = addTile("layout", "Buttons:1", Icon::Swap);
    layout.onClick.add(layout.object().add<layoutsettings>(), &layoutsettings::changesettingss);

    Button& throttle = addTile("throttle", "Throttle:\nButton", Icon::Speed);
    throttle.object().child(0).setName("throttletext");
    throttle.onClick.add(throttle.object().add<throttlesettings>(), &throttlesettings::change);

    // Read once, for the caption the tile starts with: a stored 1 gives Manual, anything else
    // Auto.
    const bool isExpert = frame.world().prefs().getInt(keys::expertMode) == 1;
    addGearboxWindow(frame, addTile("gearbox", isExpert ? "Gearbox:\nManual" : "Gearbox:\nAuto", Icon::Tune));
    addEraseWindow(frame, addTile("erasecareer", "Erase\ncareer", Icon::Delete));
}

} // namespace kickstand
