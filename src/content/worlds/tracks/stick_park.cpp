// The sand pit, ridden with two touch sticks, the keyboard's own keys and a chase camera in place of the
// ride screen's buttons and camera.
#include "content/models/bike/catalogue.h"
#include "content/screens/widgets.h"
#include "content/wiring/bike/stick_rider.h"
#include "content/wiring/ride/ride_controls.h"
#include "content/wiring/ride/ride_lens.h"
#include "content/worlds/tracks/track_scenes.h"
#include "content/worlds/tracks/tracks.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/ui/control.h"
#include "platform/world.h"
#include "riding/camera/bike_camera.h"
#include "riding/second_bike/cam_switcher.h"
#include "riding/second_bike/rider_input.h"
#include "shared/keys.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

/// The south end of the pit, with 130 m of open sand ahead. A full restart puts the bike in the middle of the
/// pit instead, facing up the strip between the lanes.
constexpr Vec3 kStart{-60, 0.04f, -182};
constexpr float kCameraHeight = 1.8f; ///< Above the bike's origin, which is on the ground.

void addCameraRig(Scene& scene) {
    const Object rig = scene.create("camera rig", kStart);
    const Object camera = scene.find("Main Camera");
    camera.get<BikeCamera>().setEnabled(false);
    camera.get<RideLens>().setEnabled(false);
    camera.setParent(rig).setLocalPose({});
    const Object around = rig.addChild("around camera", {0, 2, -6});
    camSwitcher& switcher = rig.add<camSwitcher>();
    switcher.backCamera = camera.get<Camera>();
    switcher.aroundCamera = around.add<Camera>();
    switcher.height = kCameraHeight;
    around.setActive(false);
}

/// A round background named "Stick", with its knob as its first child.
Object addStick(Object panel, std::string_view name, Vec2 edge, Vec2 offset, float size,
                std::string_view caption) {
    const Object place = addAnchored(panel, name, edge, offset);
    Image& background = addShape(place, "Stick", {},
                                 {.size = Vec2(size),
                                  .color = theme::panel.withAlpha(0.45f),
                                  .radius = kRound,
                                  .border = 3,
                                  .borderColor = theme::hairline});
    background.blocksTouches = true;
    addShape(background.object(), "knob", {},
             {.size = Vec2(size * 0.38f), .color = theme::accent, .radius = kRound});
    addLabel(place, "caption", caption, {0, size / 2 + 6},
             {.style = {Font::Bold, 16, theme::mutedText},
              .verticalAlign = VerticalAlign::Bottom,
              .overScene = true});
    return background.object();
}

void addPadButton(Object panel, mobileControls& sticks, std::string_view name, Icon icon,
                  std::string_view caption, Vec2 offset) {
    const Object place = addAnchored(panel, joined(name, " place"), edge::left, offset);
    Image& face = addShape(place, name, {},
                           {.size = Vec2(88),
                            .color = theme::panel.withAlpha(0.7f),
                            .radius = kRound,
                            .border = 2,
                            .borderColor = theme::hairline,
                            .pressedColor = theme::accent});
    addIcon(face.object(), icon, {0, 10}, 34);
    addLabel(face.object(), "caption", caption, {0, -24}, {.style = {Font::Bold, 13}});
    // Its own target, so that a finger on it reaches the sticks' panel with it underneath.
    PointerTarget& target = face.object().add<PointerTarget>(face.size);
    target.onDown.add(sticks, &mobileControls::OnPointerDown);
    target.onUp.add(sticks, &mobileControls::OnPointerUp);
}

void addTouchPanel(Object canvas) {
    const Object riding = canvas.child("riding");
    riding.child("Accel").setLocalPosition(
        Vec3(kPutAway, 0)); // its throttle mode is shown again once it starts
    for (const char* unused : {"Brake", "Leanback", "Leanforward", "clutch", "steering pads", "steering keys",
                               "nitro place", "gearbutton"})
        if (const Object control = riding.tryChild(unused))
            control.setActive(false);
    const Object corner = riding.child("corner buttons");
    for (const char* unused : {"camera", "reset"})
        corner.descendant(unused).setActive(false);
    riding.get<RideControls>().drivesBike = false;
    canvas.descendant("layout").setActive(false); // it would move the buttons that are gone

    const Object panel = addGroup(riding, "touch panel");
    PointerTarget& screen = panel.add<PointerTarget>();
    screen.stretch = true;
    mobileControls& sticks = panel.add<mobileControls>();
    screen.onDown.add(sticks, &mobileControls::OnPointerDown);
    screen.onDrag.add(sticks, &mobileControls::OnDrag);
    screen.onUp.add(sticks, &mobileControls::OnPointerUp);

    sticks.bgImgJoyRight =
        addStick(panel, "right stick", edge::bottomRight, {-200, 200}, 260, "GAS, BRAKE AND STEER");
    sticks.bgImgJoyLeft = addStick(panel, "left stick", edge::bottomLeft, {150, 84}, 148, "WEIGHT");
    for (Object stick : {sticks.bgImgJoyRight, sticks.bgImgJoyLeft}) {
        PointerTarget& target = stick.add<PointerTarget>(stick.get<Image>().size);
        target.onDown.add(sticks, &mobileControls::OnPointerDown);
        target.onDrag.add(sticks, &mobileControls::OnDrag);
        target.onUp.add(sticks, &mobileControls::OnPointerUp);
    }

    constexpr struct {
        const char* name;
        Icon icon;
        const char* caption;
        Vec2 offset;
    } kButtons[] = {{"Button_X", Icon::Disc, "REAR", {80, -8}},
                    {"Button_rev", Icon::Back, "REVERSE", {184, -8}},
                    {"Button_E", Icon::Shield, "ESP", {288, -8}},
                    {"Button_R", Icon::Upright, "UPRIGHT", {80, 96}},
                    {"Button_Rf", Icon::Home, "TO START", {184, 96}}};
    for (const auto& [name, icon, caption, offset] : kButtons)
        addPadButton(panel, sticks, name, icon, caption, offset);

    // The pause button stays over the panel.
    corner.setParent(riding, Keep::LocalPose);
}

} // namespace

void buildStickPark(Scene& scene) {
    Track track = buildSandPit(scene);
    track.ride.spawnPoints = {kStart, kStart, kStart};
    buildRide(scene, track.ride);
    // The sticks steer only a bike of the second physics; any other is ridden with the ride screen's buttons.
    if (!hasSecondPhysics(storedModel(scene.world().prefs())))
        return;
    addCameraRig(scene);
    addTouchPanel(scene.find("Canvas"));

    // Here the keyboard has all its own keys, for no ride button is left to claim them.
    const Object scenario = scene.find("gameScenario");
    scenario.add<keyboardControls>();
    scenario.add<StickRider>();
}

} // namespace kickstand
