/*
 * Builds the menu and the two runs of the road demos and registers them. Each begins with
 * addStage, which sets up the light, the camera, the music and a canvas with a way back. The menu
 * shows a car and two choices in a standing piece of valley. Both runs go through buildRun, which
 * makes the car, its pads and the road and hands back the generator, to whose object each run adds
 * its own rules. Later steps look up the camera and the canvas by name, so the stage has to come
 * first.
 */
#include "content/worlds/endless/demo_scenes.h"

#include "content/models/vehicles/traffic_car.h"
#include "content/screens/ride/ride_keys.h"
#include "content/screens/widgets.h"
#include "content/sounds/engines.h"
#include "content/sounds/sound_objects.h"
#include "content/wiring/garage/pixel_card.h"
#include "content/wiring/world/demo_car.h"
#include "content/worlds/endless/endless_road.h"
#include "content/worlds/endless/road_cars.h"
#include "content/worlds/endless/road_tiles.h"
#include "content/worlds/endless/season.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/roads.h"
#include "content/worlds/kit/scenery.h"
#include "modes/road/road_demos.h"
#include "modes/road/road_generator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr float kValleyWidth = 36; ///< From fence to fence.

/// The light, the sound, "Main Camera", and a canvas with a button that leaves for the scene `back`.
Object addStage(Scene& scene, const Season& season, const Pose& view, int back) {
    scene.world().graphics().environment() = season.environment;
    const Object camera = scene.create("Main Camera").setPose(view);
    camera.add<Camera>(CameraSettings{.farClip = 168});
    camera.add<AudioListener>();
    scene.create("Directional Light")
        .setEulerAngles(season.sunAngles)
        .add<Light>(LightSettings{.color = season.sunColor, .intensity = 1.3f, .shadows = Shadows::Soft});
    addSoundPlayer(scene);
    addMusic(scene);

    const Object canvas = Canvas::create(scene);
    Button& button = addButton(addAnchored(canvas, "way out", edge::topLeft, {96, -56}), "back", "Back", {},
                               {.size = {144, theme::touch}, .kind = ButtonKind::Glass, .icon = Icon::Back});
    button.keys = {Key::Escape, Key::PadB, Key::PadBack};
    Behaviour& door = button.object().add<Behaviour>();
    // `back` is copied because the parameter is gone by the time of a click, while `door` can be
    // held by reference, as it is a component on the button's own object.
    button.onClick.add(door, [&door, back] { door.world().loadScene(back); });
    return canvas;
}

/// A dark card for texts that the menu draws by itself, `place` from the upper left corner in shares of the
/// screen.
Object addCard(Object canvas, Vec2 place, Vec2 offset, Vec2 size) {
    // Anchors run from -1 to 1 with y upwards, shares from 0 to 1 with y downwards. The menu's
    // first card, at (1 / 2.2, 0.136), gets the anchor (-0.09, 0.73).
    const Object card = addAnchored(canvas, "card", Vec2(2 * place.x - 1, 1 - 2 * place.y), offset);
    addShape(card, "back", {},
             {.size = size,
              .color = theme::panel,
              .radius = theme::panelRadius,
              .border = 1.5f,
              .borderColor = theme::hairline});
    return card;
}

void buildMenu(Scene& scene) {
    // This comes to (0, 1.75, -138). The car and the choices are placed from it, so they keep
    // their place in the picture when it is moved.
    const Vec3 eye = kEndlessStart + Vec3(0, 2.2f, 34);
    const Object canvas = addStage(scene, kWinter, {eye, euler(4, 0, 0)}, SceneIndex::Garage);
    buildEndlessStart(scene, kWinter);
    // The start ends at z = 0 and the menu adds no generator to go on from there, so one more
    // straight stretch at the same height fills the view.
    addValley(scene.create("far valley", {0, -0.5f, 0}), kWinter, {"road_straight"});
    addCarModel(scene.create("show car", eye + Vec3(-0.7f, -2.2f, 7.5f)).setEulerAngles({0, 148, 0}),
                playerCarLooks());
    addCard(canvas, {1 / 2.2f, 0.136f}, {40, -10}, {336, 184});

    // Pairs a card on the canvas with a thin box in the world that bears the selector's name. The
    // card is placed in shares of the screen and the box in metres from the eye, so `x` and `side`
    // have to be changed together. The boxes reach from 0.4 to 5.4 m on either side, which keeps
    // them 0.8 m apart.
    const auto addChoice = [&](std::string_view selector, float x, float side, Icon icon) {
        addIcon(addCard(canvas, {x, 0.43f}, {50, -44}, {240, 272}), icon, {0, 96}, 48, theme::accent);
        scene.create(selector, eye + Vec3(side * 2.9f, -0.3f, 4))
            .add<BoxCollider>(BoxColliderSettings{.size = {5, 2.8f, 0.1f}});
    };
    addChoice(demos::freeRunSelector, 1 / 6.0f, -1, Icon::Road);
    addChoice(demos::timedRunSelector, 1 / 1.5f, 1, Icon::Timer);
    scene.create("menu").add<gameTypeSelect>();
}

// The driver gets each pad as it is made, and the key caps land in `keyHints` in the order of the
// calls: left, right, brake, throttle.
void addPads(Object canvas, DemoCar& driver) {
    const auto pad = [&](std::string_view name, Icon icon, Vec2 corner, float inwards,
                         std::string_view key) -> Button& {
        constexpr float kSize = 128;
        // The sign of the corner's x turns `inwards` towards the middle on both sides: 96 becomes
        // +96 at the left edge and -96 at the right one.
        const Object place = addAnchored(canvas, "pad place", corner, {-corner.x * inwards, 100});
        Button& button = addIconButton(place, name, icon, {}, ButtonKind::Glass, kSize);
        driver.keyHints.push_back(addKeyCap(place, key, {0, -kSize / 2}));
        return button;
    };
    driver.left = pad("steer left", Icon::Left, edge::bottomLeft, 96, "A");
    driver.right = pad("steer right", Icon::Right, edge::bottomLeft, 248, "D");
    driver.brake = pad("Brake", Icon::Down, edge::bottomRight, 248, "S");
    driver.throttle = pad("Accel", Icon::DoubleUp, edge::bottomRight, 96, "W");
}

/// A dark sheet behind texts that the immediate drawing sets in pixels, on `place`'s rectangle.
void addPixelCard(Object canvas, std::string_view name, std::function<Rect(Vec2)> place,
                  Color color = theme::panel) {
    PixelCard& card = canvas.addChild(name).add<PixelCard>();
    card.place = std::move(place);
    card.look = {.color = color, .radius = theme::buttonRadius, .border = 1, .borderColor = theme::hairline};
}

/// `hintWidth` is in pixels, like the hint's letters.
roadGenerate& buildRun(Scene& scene, const Season& season, float hintWidth) {
    const Object canvas = addStage(scene, season, {kEndlessStart}, SceneIndex::DemoMenu);
    const Object car = scene.create(demos::car);
    buildPlayerCar(car);
    car.setPosition(kEndlessStart);
    DemoCar& driver = car.add<DemoCar>();
    // The loop plays from the first moment but at volume 0, so the engine stays silent until its
    // volume is raised.
    driver.engine = car.add<AudioSource>(
        AudioSourceSettings{.clip = engineClips(scene.world().assets(), EngineVoice::Four).high,
                            .loop = true,
                            .playOnWake = true,
                            .volume = 0});
    addPads(canvas, driver);
    scene.create("spawnplace", kEndlessStart);

    // The hint is in small white letters, on a line a little below 0.91 of the height.
    addPixelCard(canvas, "hint back", [hintWidth](Vec2 screen) {
        constexpr float kHeight = 28;
        // On a screen of 1920 x 1080 the middle is (960, 996.3), so a hint 580 wide gets a card
        // from 670 to 1250 across and from 982.3 to 1010.3 down.
        const Vec2 middle{std::floor(screen.x / 2), screen.y / 1.095f + 10};
        return Rect{middle.x - hintWidth / 2, middle.y - kHeight / 2, hintWidth, kHeight};
    });
    return buildEndlessRoad(scene.create("gameScenario"), season, canvas);
}

/// A pale card in the upper right corner, for texts in black; `middle` is in shares of the screen.
void addPaleCard(Scene& scene, Vec2 middle, Vec2 size) {
    addShape(addAnchored(scene.find("Canvas"), "pale card", Vec2(2 * middle.x - 1, 1 - 2 * middle.y)), "back",
             {}, {.size = size, .color = colors::white.withAlpha(0.6f), .radius = theme::panelRadius});
}

void buildFreeRun(Scene& scene) {
    constexpr float kHintWidth = 580;
    buildRun(scene, kWinter, kHintWidth).object().add<onScreenConrols>();
    // Around the five dials, which stand at shares of the screen from 1 / 1.4 to 1 / 1.1 of its width, with
    // their captions at a twentieth of its height and their figures at 1 / 1.95.
    addPixelCard(
        scene.find("Canvas"), "tuning card",
        [](Vec2 screen) {
            constexpr float kAside = 48, kAbove = 24, kBelow = 40; // pixels around the dials' centres
            // On a screen of 1920 x 1080 the card goes from about 1323 to 1793 across and from 45
            // to 594 down.
            const float left = screen.x / 1.4f - kAside, right = screen.x / 1.1f + kAside;
            const float top = std::floor(screen.y / 20) - kAbove + 15, bottom = screen.y / 1.95f + kBelow;
            return Rect{left, top, right - left, bottom - top};
        },
        theme::glass);
}

void buildFinish(Object root) {
    addScenery(root, "demo finish", [](Scenery& scenery) {
        addChequeredLine(scenery, {}, kFellRoadWidth);
        scenery.place(gate({.width = kFellRoadWidth + 3, .text = "FINISH", .chequered = true}), Vec3());
    });
    // As wide as the valley between its fences, so that a car beside the road goes through it too.
    // It reaches from 1 m below the root to 7 m above.
    root.add<BoxCollider>(
        BoxColliderSettings{.size = {kValleyWidth, 8, 2}, .centre = kUp * 3.0f, .trigger = true});
    root.add<gatesScript>();
}

void buildTimedRun(Scene& scene) {
    // Against the clock as the sun goes down.
    constexpr float kHintWidth = 320;
    roadGenerate& road = buildRun(scene, kWinterDusk, kHintWidth);
    // buildEndlessRoad has set 55 and 25 and moved its settings into the generator, so the lighter
    // values go to the generator itself.
    road.traffic = 40;
    road.spoilers = 15;
    road.object().add<gatesCreator>().finishGates = {"finish gates", buildFinish};
    road.object().add<timerCountDown>();
    addPaleCard(scene, {0.917f, 0.12f}, {128, 120});
}

} // namespace

void addRoadDemos(Content& content) {
    // The Back button of both runs loads this index, so the menu has to stay registered under it.
    content.addScene(SceneIndex::DemoMenu, std::string(demos::menu), buildMenu);
    content.addScene(SceneIndex::DemoFreeRun, std::string(demos::freeRun), buildFreeRun);
    content.addScene(SceneIndex::DemoTimedRun, std::string(demos::timedRun), buildTimedRun);
}

} // namespace kickstand
