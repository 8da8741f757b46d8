/*
 * Adds to a finished ride the things that riders in a room share: score list, chat, start button,
 * tractor, common target, lap line and start lights. The functions find their neighbours by name,
 * so order matters. The objects "riding" and "Main Camera" must exist first, and `addRoomScreen`
 * must come before `addStartButton`, which looks up the "GameManager" it creates. Models are
 * passed as functions that build a shape, and behaviour comes from the components attached here.
 */
#include "content/worlds/online/room_parts.h"

#include "content/screens/widgets.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/tracks/tracks.h"
#include "modes/taxi.h"
#include "online/room/player_overview.h"
#include "online/room/race_manager.h"
#include "online/room/room_vehicles.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/room_state.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "shared/keys.h"
#include "shared/layers.h"

namespace kickstand {
namespace {

using free_ride::addGlow;
using free_ride::addModel;

constexpr int kLongestChat = 60; ///< Characters; the name and the chat travel in one nickname.
// Where the start button waits, far outside the picture.
constexpr Vec3 kOffScreen{9990, 0, 0};
constexpr float kTargetRadius = 4.5f;
constexpr Vec3 kArrowPlace{0, -0.125f, 0.27f}; ///< On the camera, low in the picture.
constexpr float kGridBeforeLineForLights = 20; ///< Metres; just ahead of the grid.

// The room's screen keeps to the upper left, clear of the banners and lights over the road ahead: the chat
// beside the steering hint, under the corner buttons, and the score list under both, above the gear pads.
// Places are given from the top left corner of a 16:9 screen.
constexpr float kRowUnderButtons = -134; ///< The steering hint's row, clear of the pitch gauge.
constexpr float kChatLeft = 200;         ///< Right of the steering hint.
constexpr float kChatWidth = 168; ///< Its right end meets the pitch gauge's left on the narrowest screen.
constexpr Vec2 kSendSize{112, theme::touch};

constexpr Vec2 kListSize{320, 104}; ///< Four riders' lines.
// Places are those of centres, so half the size is added: the list's top edge lies at -176 and its
// middle at -228.
constexpr Vec2 kListPlace{theme::margin + kListSize.x / 2, -176 - kListSize.y / 2};

/// A taller screen shows the banners lower down, so these come down by a quarter of its extra height.
constexpr float kShareOfExtraHeight = 0.25f;

Object addRoomAnchored(Object riding, std::string_view name, Vec2 fromTopLeft) {
    constexpr float kEdge = 1 - 2 * kShareOfExtraHeight;
    constexpr float kHalfHeight = 360;
    // Adds back the distance between the anchor and the top of a 720 high screen, here 180. On one
    // 800 high the anchor is 200 above the middle, so a place given as 0 lands at 380, which is 20
    // below the top: a quarter of the extra 80.
    return addAnchored(riding, name, {-1, kEdge}, fromTopLeft + Vec2(0, kHalfHeight * (1 - kEdge)));
}

constexpr Vec2 kStartButtonSize{260, theme::touch};

void addScoreList(Object riding) {
    const Object place = addRoomAnchored(riding, "score list place", kListPlace);
    const Object panel = addPanel(place, "PlayerOverviewPanel", {}, kListSize, theme::glass).object();
    // Places in the panel count from its middle, so its top edge is at 52.
    const float top = kListSize.y / 2;
    addIcon(panel, Icon::Online, {-kListSize.x / 2 + 26, top - 18}, 18, theme::cool);
    addLabel(panel, "riders caption", "RIDERS", {-kListSize.x / 2 + 96, top - 18},
             {.style = theme::tag, .size = {100, 20}, .align = Align::Left});
    PlayerOverviewPanel& overview = panel.add<PlayerOverviewPanel>();
    // The lines get the 68 left under the caption. They start 30 below the panel's top and end 6
    // above its bottom.
    constexpr Vec2 kLines = kListSize - Vec2(2 * theme::gap, 36);
    overview.playerlistss = addLabel(panel, "playerlistss", "", {0, top - 30 - kLines.y / 2},
                                     {.style = {Font::Bold, 14},
                                      .size = kLines,
                                      .align = Align::Left,
                                      .verticalAlign = VerticalAlign::Top,
                                      .wrap = true});
}

void addChat(Object riding) {
    const Object place = addRoomAnchored(riding, "chat place", {kChatLeft, kRowUnderButtons});
    // Centred at half its width, so the field's left end sits exactly on the anchored place.
    addInputField(place, "textiisend", "Say something", {kChatWidth / 2, 0}, kChatWidth, kLongestChat);
    sendmessage& chat = place.add<sendmessage>();
    // The button starts 8 to the right of the field: its centre is at 168 + 8 + 56 = 232.
    Button& send =
        addButton(place, "send", "Send", {kChatWidth + 8 + kSendSize.x / 2, 0},
                  {.size = kSendSize, .kind = ButtonKind::Primary, .icon = Icon::Send, .fontSize = 22});
    send.onClick.add(chat, &sendmessage::sendnow);
}

// Stands on the ground at height 0 and faces along z. Each part is painted before it is added,
// which lets one shape carry several colours.
Shape tractorBody() {
    const Color red = Color::hex(0xc8362c), dark = Color::hex(0x2b2f36);
    Shape shape = bevelledBox({1.3f, 0.8f, 2.4f}, 0.1f).move({0, 1.2f, 0.4f}).paint(red);
    shape.add(bevelledBox({1.5f, 0.25f, 1.3f}, 0.05f).move({0, 1.05f, -0.8f}).paint(dark));
    shape.add(
        bevelledBox({1.3f, 1.2f, 1.2f}, 0.06f).move({0, 2.1f, -0.75f}).paint(Color::hex(0x9fc6d4, 0.7f)));
    shape.add(bevelledBox({1.45f, 0.1f, 1.35f}, 0.03f).move({0, 2.75f, -0.75f}).paint(red));
    shape.add(cylinder(0.07f, 1.2f).move({0.45f, 2.1f, 1.2f}).paint(dark));
    return shape;
}

Shape tractorWheel(float radius, float width) {
    // A cylinder stands upright, so a quarter turn about z lays it along the axle.
    Shape wheel = cylinder(radius, width, {.sides = 16}).rotate(0, 0, 90).paint(Color::hex(0x22252a));
    // The hub is 5% wider than the tyre, so it shows on both sides instead of sharing the tyre's
    // flat faces.
    return wheel.add(
        cylinder(radius * 0.55f, width * 1.05f, {.sides = 12}).rotate(0, 0, 90).paint(Color::hex(0xe8b630)));
}

// `addModel` is handed a function without arguments, so each wheel size needs one of its own.
Shape bigTractorWheel() {
    return tractorWheel(0.75f, 0.5f);
}

Shape smallTractorWheel() {
    return tractorWheel(0.42f, 0.3f);
}

Shape lightsPost() {
    Shape shape = cylinder(0.1f, 4.2f).move({0, 2.1f, 0}).paint(palette::iron);
    return shape.add(bevelledBox({0.7f, 2.1f, 0.4f}, 0.08f).move({0, 4.6f, 0}).paint(Color::hex(0x1b1e24)));
}

Shape lamp(Color color) {
    // The quarter turn about x makes the round face look along z, the way the riders come.
    return cylinder(0.24f, 0.08f, {.sides = 20}).rotate(90, 0, 0).paint(color);
}

Shape redLamp() {
    return lamp(theme::bad);
}
Shape amberLamp() {
    return lamp(theme::gold);
}
Shape greenLamp() {
    return lamp(theme::good);
}

void buildStartLights(Object root) {
    // The head of the post ends at -0.2 and a lamp is 0.08 thick, so each lamp stands 0.06 proud
    // of it.
    constexpr float kLampFace = -0.22f; // towards the riders on the grid
    int lamp = 0;
    for (Shape (*shape)() : {redLamp, amberLamp, greenLamp})
        addGlow(root, joined("lamp", lamp), {0, 5.25f - 0.65f * float(lamp++), kLampFace}, shape)
            .setActive(false);
    // Added after the lamps, because they have to be the root's children 0 to 2.
    addModel(root, "start lights post", {}, lightsPost);
    root.add<multivalot>();
}

} // namespace

void addRoomScreen(Scene& scene) {
    scene.create("GameManager").add<RaceManager>();
    const Object riding = scene.find("riding");
    addScoreList(riding);
    addChat(riding);
}

void addStartButton(Scene& scene) {
    const Object riding = scene.find("riding");
    // Low in the middle, between the thumbs, clear of the trick text and the popups.
    addAnchored(riding, "startbuttonplace", edge::bottom, {0, theme::margin + kStartButtonSize.y / 2});
    addButton(riding, "startbutton", "Start race", {},
              {.size = kStartButtonSize, .kind = ButtonKind::Primary, .icon = Icon::Flag})
        .onClick.add(scene.find("GameManager").get<RaceManager>(), &RaceManager::adminkisanappia);
    // The button is built ready for use and then put out of view, while "startbuttonplace" marks
    // where it belongs on screen.
    scene.find("startbutton").setPosition(kOffScreen);
}

Object addTractor(Scene& scene, Vec3 parking) {
    // A separate object marks the parking place, so the place stays put when the tractor drives
    // off.
    scene.create("raktoripaikka2", parking);
    const Object tractor = scene.create("raktori2", parking);
    const Object model = tractor.addChild("model");
    addModel(model, "tractor body", {}, tractorBody);
    // Each wheel's height equals its radius, so the tyres just touch the ground.
    addModel(model, "front left", {-0.75f, 0.42f, 1.3f}, smallTractorWheel);
    addModel(model, "front right", {0.75f, 0.42f, 1.3f}, smallTractorWheel);
    addModel(model, "rear left", {-0.95f, 0.75f, -0.8f}, bigTractorWheel);
    addModel(model, "rear right", {0.95f, 0.75f, -0.8f}, bigTractorWheel);

    // Kinematic, so collisions do not push it about and its movement is left to the agent.
    tractor.setTag("AIVehicle").setLayer(kTrafficLayer).add<Rigidbody>(RigidbodySettings{.kinematic = true});
    // Reaches from the ground to the cab's roof at 2.8.
    tractor.add<BoxCollider>(BoxColliderSettings{.size = {2.4f, 2.8f, 3.8f}, .centre = {0, 1.4f, 0.2f}});
    tractor.add<NavAgent>(NavAgentSettings{.speed = 11, .acceleration = 5, .turnSpeed = 90});
    raktori2& driver = tractor.add<raktori2>();
    // Taken from the model only after the wheels have been added to it.
    driver.renkaat = wheelsOf(model);
    return tractor;
}

void addSharedTarget(Scene& scene, const std::vector<Vec3>& places) {
    for (std::size_t i = 0; i < places.size(); ++i)
        scene.create(joined("taxigoalplace", i + 1), places[i]);
    // The target starts at the first place, so `places` must not be empty. The places' names count
    // from 1, not 0.
    const Object target = scene.create("multikohde", places[0]);
    addGlow(target, "shared target marker", {}, [] { return free_ride::zone(theme::gold); });
    // A trigger, so riders pass through it instead of hitting it.
    target.add<SphereCollider>(
        SphereColliderSettings{.radius = kTargetRadius, .centre = kUp * 0.5f, .trigger = true});
    target.add<NetworkView>(kFirstSharedView);
    target.add<taxiplace>();

    // Child 1 is the "room arrow", the second of the children that `addCamera` gives the camera.
    // Changing their order there would put this model on another child.
    const Object arrow = scene.find("Main Camera").child(1).setLocalPosition(kArrowPlace);
    addGlow(arrow, "room arrow model", {}, free_ride::guideArrow);
}

void addLapLine(Scene& scene, const Track& track) {
    constexpr float kRunOff = 9;
    // The gate reaches 9 m beyond the road on each side, so running wide still crosses it: a 12 m
    // road gets one of 30 m. It spans heights from -2 to 12 around the road, which also catches a
    // bike in the air.
    scene.create("pistenollaus")
        .setPose(track.at(0).pose())
        .add<BoxCollider>(BoxColliderSettings{
            .size = {track.width + 2 * kRunOff, 14, 1}, .centre = 5.0f * kUp, .trigger = true});
}

void addStartLightsPlace(Scene& scene, const Track& track) {
    // A negative distance lies before the line.
    const Station station = track.at(-kGridBeforeLineForLights);
    // The post stands 1.5 m off the road's right edge and takes the road's direction, which turns
    // the lamps back towards the grid.
    scene.create("startlightsplace")
        .setPose({station.beside(track.width / 2 + 1.5f), station.pose().rotation});
}

Template startLightsTemplate() {
    return {"multivalot", buildStartLights};
}

} // namespace kickstand
