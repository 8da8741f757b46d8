/*
 * Builds the touch controls of a ride and ties them to what they work: thumb pads, nitro, gears,
 * steering, and corner buttons for pause, camera and reset. A ButtonBuilder lays them out under
 * the riding object. The controls to hold are stored in RideControls, while nitro, gears and
 * corner buttons call a method when pressed or clicked. keyedPad adds the ride keys to a pad, and
 * addPad alone gives it only its looks and its touch area. addRideButtons runs the steps, and
 * needs the scene's "Main Camera" with its BikeCamera to be there already.
 */
#include "garage/ride_buttons.h"
#include "content/screens/ride/ride_keys.h"
#include "content/screens/ride/sections.h"
#include "content/screens/widgets.h"
#include "content/wiring/ride/ride_display.h"
#include "garage/menu_hub.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/throttle_input.h"

namespace kickstand {

namespace {

constexpr float kLargePad = 152;
constexpr float kSmallPad = 112;
constexpr float kGearPad = 80;
constexpr float kThumbSlack = 16; // a pad is hit this far around its picture
constexpr Color kLitPad = Color::hex(0xff3c00, 0.5f);

// From the lower left corner; the right side is its mirror image. The throttle slider rises from the first.
constexpr Vec2 kUnderThumb{104, 108};
// This place and the next are 136 apart in height, and two small pads with their slack need 112 +
// 16 = 128, so their touch areas stay apart.
constexpr Vec2 kBesideThumb{264, 88};
constexpr Vec2 kAboveThumb{240, 224};
// Higher than the cap of the throttle slider, whose middle is at 108 + 196 = 304.
constexpr Vec2 kGearPlace{64, 392};

// Offsets count from the anchored corner, so only x changes sign: (104, 108) from the lower left
// becomes (-104, 108) from the lower right.
constexpr Vec2 mirrored(Vec2 offset) {
    return {-offset.x, offset.y};
}

struct PadLook {
    float size = kSmallPad;
    Icon icon = Icon::None;
    float iconTurn = 0; ///< Degrees anticlockwise.
    Color ring = colors::white.withAlpha(0.45f);
};

/// A round control to hold. Child 0 holds its icon and caption.
Button& addPad(Object parent, std::string_view name, std::string_view caption, Vec2 at, const PadLook& look) {
    const Object pad = addGroup(parent, name, at);
    pad.add<Image>(ImageSettings{.size = Vec2(look.size),
                                 .color = theme::glass,
                                 .radius = kRound,
                                 .border = 3,
                                 .borderColor = look.ring,
                                 .pressedColor = kLitPad});
    // Has to be added first to be child 0; what a caller adds afterwards counts from 1.
    const Object face = addGroup(pad, "face");
    // A caption makes the icon smaller and moves it up: on a pad of 152 it is about 70 in size and
    // 17 above the middle, with the caption 32 below. Without a caption it takes 0.6 of the pad
    // and stays in the middle.
    const float iconSize = look.size * (caption.empty() ? 0.6f : 0.46f);
    // The flip is a scale and the tilt a rotation of the same object, so the flip comes first and
    // a positive turn still lifts the front wheel: 28 for the wheelie, -24 for the endo.
    addIcon(face, look.icon, {0, caption.empty() ? 0 : look.size * 0.11f}, iconSize)
        .object()
        .setLocalEulerAngles({0, 0, look.iconTurn})
        .setLocalScale({look.icon == Icon::Bike ? -1 : 1, 1, 1}); // the font's bike faces left
    addLabel(face, "caption", caption, {0, -look.size * 0.21f},
             {.style = {Font::Heading, look.size > kSmallPad ? 21.0f : 17.0f, theme::text, 0.05f}});
    return pad.add<Button>(ButtonSettings{.size = Vec2(look.size + kThumbSlack)});
}

class ButtonBuilder {
public:
    ButtonBuilder(Object riding, RideControls& controls) : riding_(riding), controls_(controls) {}

    /// The five buttons that `layoutsettings` moves between anchors, standing in its first layout.
    void addThumbControls() {
        // Makes an empty object to mark the place, and gives back where it stands. The button
        // becomes a child of riding_ and not of that object, so it can move to another place
        // without a new parent.
        const auto anchor = [&](std::string_view name, Vec2 edge, Vec2 offset) {
            return Vec2(addAnchored(riding_, name, edge, offset).localPosition());
        };
        addThrottle(anchor("accelplace1", edge::bottomRight, mirrored(kUnderThumb)));
        controls_.brake = keyedPad(riding_, "Brake", "BRAKE",
                                   anchor("accelplace1a", edge::bottomRight, mirrored(kBesideThumb)),
                                   {.icon = Icon::Wheel});
        controls_.leanBack =
            keyedPad(riding_, "Leanback", "WHEELIE", anchor("accelplace2", edge::bottomLeft, kUnderThumb),
                     {.size = kLargePad, .icon = Icon::Bike, .iconTurn = 28});
        controls_.clutch =
            keyedPad(riding_, "clutch", "CLUTCH", anchor("accelplace2a", edge::bottomLeft, kBesideThumb),
                     {.icon = Icon::Settings});
        controls_.leanForward =
            keyedPad(riding_, "Leanforward", "ENDO", anchor("accelplace2b", edge::bottomLeft, kAboveThumb),
                     {.icon = Icon::Bike, .iconTurn = -24});
    }

    /// Children 1 and 2 of the button light up while the nitro burns.
    void addNitro(RideInstruments& instruments) {
        constexpr float kSize = 104;
        const Object place = addAnchored(riding_, "nitro place", edge::bottomRight, mirrored(kAboveThumb));
        Button& button = addPad(place, "nitrobutton", "NITRO", {},
                                {.size = kSize, .icon = Icon::Bolt, .ring = theme::hairline});
        const Object pad = button.object();
        // The glow has to be the first thing added after addPad, and the gold bolt the second, to
        // become children 1 and 2. The ring and the key binding come after them, so they cannot
        // shift these numbers.
        addShape(
            pad, "glow", {},
            {.size = Vec2(kSize + 8), .color = theme::cool.withAlpha(0.4f), .radius = kRound, .softness = 32})
            .object()
            .setActive(false);
        // Repeats addPad's measures for an icon with a caption, 0.11 up and 0.46 in size, so that
        // the gold bolt covers the plain one. Change them together.
        addIcon(pad, Icon::Bolt, {0, kSize * 0.11f}, kSize * 0.46f, theme::gold).object().setActive(false);
        instruments.nitroLeft =
            addShape(pad, "Fill Image", {},
                     {.size = Vec2(kSize), .color = theme::cool, .fill = Fill::Radial, .arc = {.width = 7}});
        instruments.nitroButton = pad;
        bindRideKeys(button, {0, -kSize / 2}, controls_);
        button.onPress.add(controls_, &RideControls::fireNitro);
    }

    void addGearButtons() {
        // Both places hang under this one group, so switching it switches both pads.
        const Object gears = addGroup(riding_, "gearbutton");
        keyedPad(addAnchored(gears, "left", edge::bottomLeft, kGearPlace), "gear down", "", {},
                 {.size = kGearPad, .icon = Icon::Minus})
            .onPress.add(controls_, &RideControls::shiftDown);
        keyedPad(addAnchored(gears, "right", edge::bottomRight, mirrored(kGearPlace)), "gear up", "", {},
                 {.size = kGearPad, .icon = Icon::Plus})
            .onPress.add(controls_, &RideControls::shiftUp);
        riding_.add<expertmodee>();
    }

    void addSteering() {
        constexpr float kSize = 96;
        const Object pads = addGroup(riding_, "steering pads");
        // Made with addPad, so no ride keys are bound here; the hint below names A and D. At 56
        // from the middle the two touch areas, each 96 + 16 = 112 wide, just meet without
        // overlapping.
        controls_.steerLeft = addPad(pads, "steer left", "", {-56, 0}, {.size = kSize, .icon = Icon::Left});
        controls_.steerRight = addPad(pads, "steer right", "", {56, 0}, {.size = kSize, .icon = Icon::Right});
        // Switched off at the start, and stored as a group so that both pads can be switched
        // together.
        controls_.steeringPads = pads.setActive(false);

        const Object hint = addAnchored(riding_, "steering keys", edge::topLeft, {104, -136});
        addShape(hint, "back", {}, {.size = {160, 36}, .color = theme::glass, .radius = 12});
        addKeyCap(hint, "A", {-60, 0});
        addLabel(hint, "caption", "STEER", {}, {.style = {Font::Heading, 17, theme::text, 0.05f}});
        addKeyCap(hint, "D", {60, 0});
        controls_.keyHints.push_back(hint);
    }

    void addCornerButtons(BikeCamera& camera) {
        const Object corner = addAnchored(riding_, "corner buttons", edge::topLeft, {56, -56});
        const auto add = [&](std::string_view name, Icon icon) -> Button& {
            // The number of buttons already there gives the place: 0, then one step, then two. So
            // the group must hold nothing else, and the order of the calls below is the order from
            // left to right.
            const Vec2 at{float(corner.childCount()) * (theme::touch + theme::gap), 0};
            Button& button = addIconButton(corner, name, icon, at, ButtonKind::Glass);
            bindRideKeys(button, {0, -theme::touch / 2 - 4}, controls_);
            return button;
        };
        Button& pause = add("pause", Icon::Pause);
        // The pause button carries a showoptions2 of its own, made for the pause case, and the
        // click goes to that one.
        pause.onClick.add(pause.object().add<showoptions2>(HubCase::Pause), &showoptions2::showopti);
        add("camera", Icon::Camera).onClick.add(camera, &BikeCamera::CameraSwitch);
        add("reset", Icon::Upright).onClick.add(camera, &BikeCamera::RestBike);
    }

private:
    Button& keyedPad(Object parent, std::string_view name, std::string_view caption, Vec2 at,
                     const PadLook& look) {
        Button& pad = addPad(parent, name, caption, at, look);
        // The place handed over is the pad's lower rim, half its size below the middle.
        bindRideKeys(pad, {0, -look.size / 2}, controls_);
        return pad;
    }

    /// The layouts look "Accel" up by name in either throttle mode, so the group of both bears the name too.
    void addThrottle(Vec2 at) {
        // The outer group carries the place, so moving it takes both throttle modes along. The
        // slider is switched off and the pad is not, so a ride is set up with the pad.
        const Object modes = addGroup(addGroup(riding_, "Accel", at), "Control");
        addThrottleSlider(addGroup(modes, "slider throttle").setActive(false));
        controls_.throttle = keyedPad(modes, "Accel", "GAS", {},
                                      {.size = kLargePad, .icon = Icon::DoubleUp, .ring = theme::accent});
    }

    /// It springs back when let go. The cap above it is full throttle, for keys and for a thumb that lands
    /// high.
    void addThrottleSlider(Object group) {
        constexpr Vec2 kSize{120, 240};
        // Half of the grip's height of 56, plus 8: at either end of its travel the grip stays 8
        // inside the track, the same margin as the fill has.
        constexpr float kInset = 36;
        const Object track = addGroup(group, "gasslider", {0, 40});
        track.add<Image>(ImageSettings{
            .size = kSize, .color = theme::glass, .radius = 28, .border = 3, .borderColor = theme::accent});
        // Comes before the icon and the grip, so that both are drawn over it.
        Image& fill = addShape(track, "fill", {},
                               {.size = kSize - 16.0f,
                                .color = theme::accent.withAlpha(0.85f),
                                .radius = 20,
                                .gradient = {1, 1, 1, 0.3f},
                                .fill = Fill::Vertical});
        addIcon(track, Icon::DoubleUp, {0, 24}, 56, colors::white.withAlpha(0.6f));
        const Object grip =
            addShape(track, "grip", {}, {.size = {104, 56}, .color = theme::text, .radius = 20}).object();
        addLabel(grip, "caption", "GAS", {}, {.style = {Font::Heading, 24, theme::window, 0.05f}});
        Slider& slider = track.add<Slider>(SliderSettings{
            .size = kSize, .direction = Direction::Vertical, .inset = kInset, .fill = fill, .handle = grip});
        auto& forwarder = track.add<gasslider>();
        // Looked up while the slider is built, so the camera has to be in the scene by then.
        forwarder.cameraa = track.world().scene().find("Main Camera");
        // The new value is not passed on; the forwarder is only told that there is one. It sits on
        // the same object as the slider, so the reference it is captured by holds as long as the
        // slider does.
        slider.onValueChanged.add(forwarder, [&forwarder](float) { forwarder.changeevaluee(); });
        slider.onRelease.add(forwarder, &gasslider::exittt);
        controls_.throttleSlider = slider;

        Button& cap = addButton(
            group, "full throttle", "MAX", {0, 196},
            {.size = {kSize.x, theme::touch}, .kind = ButtonKind::Glass, .fontSize = 21, .radius = 24});
        bindRideKeys(cap, {0, -theme::touch / 2}, controls_);
        // The cap works through the slider and has no throttle path of its own: 1 while pressed,
        // and back to 0 on release. Cap and slider hang under the same group, so the captured
        // slider is there as long as the cap is.
        cap.onPress.add(controls_, [&slider] { slider.setValue(1); });
        cap.onRelease.add(controls_, [&slider] { slider.setValue(0); });
    }

    Object riding_;
    RideControls& controls_;
};

} // namespace

void addRideButtons(Object riding, RideControls& controls, RideInstruments& instruments) {
    // Lives only for this call, so a handler may hold on to the controls or to a component, but
    // never to the builder.
    ButtonBuilder builder(riding, controls);
    builder.addThumbControls();
    builder.addNitro(instruments);
    builder.addGearButtons();
    builder.addSteering();
    builder.addCornerButtons(riding.world().scene().find("Main Camera").get<BikeCamera>());
}

} // namespace kickstand
