/*
 * Builds the menu for a pause and for the end of a run as one put-away group: choices on the left,
 * a headline above them and a settings card on the right. The buttons get their clicks connected
 * to the components that do the work. Along the way the sections store the texts and objects that
 * change later in the shared `RideMenu`, so that component is made before them.
 */
#include "content/screens/ride/ride_keys.h"
#include "content/screens/ride/sections.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_display.h"
#include "garage/menu_hub.h"
#include "garage/settings.h"
#include "modes/pause_menu.h"
#include "riding/sound/mute_button.h"
#include "riding/throttle_input.h"

namespace kickstand {

namespace {

// The choices stand on the left and the settings on the right, so that a falling rider shows between them.
constexpr float kColumnX = 432;
constexpr Vec2 kChoiceSize{320, 80};
constexpr float kChoiceStep = kChoiceSize.y + theme::gap;
constexpr float kFirstChoiceY = 16;
constexpr Vec2 kTileSize{136, 128};

Button& addChoice(Object menu, std::string_view name, std::string_view caption, Icon icon, ButtonKind kind,
                  RideControls& controls) {
    // The slot comes from how many children the menu already has: resume lands at y 16, restart at
    // -80 and garage at -176. A child added to the menu before or between the choices would push
    // the later ones down by 96.
    const Vec2 at{-kColumnX, kFirstChoiceY - kChoiceStep * float(menu.childCount())};
    Button& button =
        addButton(menu, name, caption, at, {.size = kChoiceSize, .kind = kind, .icon = icon, .fontSize = 32});
    // Child 0 is the caption, which `addButton` puts right of the icon. Here it is centred and
    // narrowed to 184, reaching from -92 to 92: that clears the icon, which ends at -106, and the
    // key cap, which for one letter starts at 116.
    button.object().child(0).setLocalPosition({}).get<Text>().size.x = 184;
    bindRideKeys(button, {kChoiceSize.x / 2 - 32, 0}, controls);
    return button;
}

/// Child 0 of the menu must be the resume button, which the end of a run takes away.
void addChoices(Object menu, RideMenu& look, RideControls& controls) {
    Button& resume = addChoice(menu, "resume", "Resume", Icon::Play, ButtonKind::Primary, controls);
    resume.onClick.add(resume.object().add<showoptions2>(HubCase::Pause), &showoptions2::hideoptions);
    look.resume = resume.object();

    Button& again =
        addChoice(menu, "restart", RideMenu::kRestartCaption, Icon::Restart, ButtonKind::Secondary, controls);
    again.onClick.add(again.object().add<restart>(), &restart::restartnew);
    look.restart = again.object().get<Image>();
    look.restartCaption = again.object().child(0).setName("menurestarttext").get<Text>();

    addChoice(menu, "garage", "Garage", Icon::Garage, ButtonKind::Secondary, controls)
        .onClick.add(menu.add<gamemenu>(), &gamemenu::togaragee);
}

void addHeadline(Object menu, RideMenu& look) {
    // The left edge of the choices, -592. Half the title's width, 184, is added to it because
    // positions are centres, and so the left-aligned title starts flush with the buttons.
    const float left = -kColumnX - kChoiceSize.x / 2;
    look.headline = addGroup(menu, "headline");
    look.title = addLabel(look.headline, "menutextia1", RideMenu::kPausedTitle, {left + 184, 176},
                          {.style = {Font::Heading, 80},
                           .size = {368, 128},
                           .align = Align::Left,
                           .verticalAlign = VerticalAlign::Bottom,
                           .wrap = true});
    addShape(look.headline, "title mark", {left + 36, 88},
             {.size = {72, 6}, .color = theme::accent, .radius = kRound});

    // Where the resume button was.
    look.info =
        addLabel(menu, "menuinfoa", "", {-kColumnX, kFirstChoiceY},
                 {.style = {Font::Heading, 36, theme::gold}, .size = kChoiceSize, .align = Align::Left});
}

void addSettings(Object menu, RideMenu& look, RideControls& controls) {
    const Object card = addPanel(menu, "settings", {kColumnX, -48}, {320, 336}).object();
    addLabel(card, "heading", "SETTINGS", {0, 144},
             {.style = theme::tag, .size = {280, 24}, .align = Align::Left});
    const auto addTile = [&](std::string_view name, std::string_view caption, Icon icon,
                             Vec2 cell) -> Button& {
        // Cells are -1 or 1 on each axis, which half a tile plus half a gap turns into offsets of
        // 76 and 72. The 16 taken off y leaves room for the heading: {-1, 1} lands at {-76, 56}.
        return addButton(card, name, caption, cell * (kTileSize + theme::gap) / 2.0f - Vec2(0, 16),
                         {.size = kTileSize, .icon = icon, .fontSize = 22});
    };

    Button& sound = addTile("sound", "Sound:\nOn", Icon::SoundOn, {-1, 1});
    // Child 1 is the icon, since `addButton` adds it after the caption.
    auto& mute = sound.object().child(1).add<mutesound>();
    mute.muted = spriteOf(Icon::SoundOn);
    mute.normal = spriteOf(Icon::SoundOff);
    sound.onClick.add(mute, &mutesound::changevoice);
    sound.onClick.add(look, &RideMenu::keepPauseSilent);
    look.soundCaption = sound.object().child(0).get<Text>();
    bindRideKeys(sound, kTileSize / 2.0f - 20.0f, controls);

    Button& graphics = addTile("graphics", "Graphics:\nLow", Icon::Sparkle, {1, 1});
    graphics.object().child(0).setName("graphicstext");
    graphics.onClick.add(graphics.object().add<shadowsettings>(), &shadowsettings::change);

    Button& throttle = addTile("throttle", "Throttle:\nButton", Icon::Speed, {-1, -1});
    throttle.object().child(0).setName("throttletext");
    throttle.onClick.add(throttle.object().add<throttlesettings>(), &throttlesettings::change);

    Button& layout = addTile("layout", "Buttons:1", Icon::Swap, {1, -1});
    layout.onClick.add(layout.object().add<layoutsettings>(), &layoutsettings::changesettingss);
}

} // namespace

void addRideMenu(Object canvas, Object riding, RideControls& controls) {
    const Object menu = addGroup(canvas, "gamemenu", kPutAway);
    menu.add<Image>(ImageSettings{.color = theme::dimmer.withAlpha(0.78f),
                                  .gradient = {1, 1, 1, 0.2f},
                                  .gradientDirection = Direction::Horizontal,
                                  .stretch = true});
    auto& look = menu.add<RideMenu>();
    look.controls = controls;
    look.riding = riding;
    controls.menu = menu;
    controls.onBikeGone.add(look, &RideMenu::resetTexts);

    // The choices come first: the resume button has to be child 0, and their places are counted
    // from the children already there.
    addChoices(menu, look, controls);
    addHeadline(menu, look);
    addSettings(menu, look, controls);
}

} // namespace kickstand
