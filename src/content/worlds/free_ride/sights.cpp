/*
 * Adds the moving and decorative things of the free ride, and the helpers with which other
 * sections put up models, glowing markers and warning signs. addSights() hangs its groups under
 * one "sights" object, where most of them pair a built shape with a behaviour that moves or
 * switches it. Meshes, textures and most materials come from the world's assets by name, so
 * repeated objects share them. A name must therefore stand for one shape, and what differs between
 * copies is set on the object.
 */
#include "content/models/vehicles/car.h"
#include "content/worlds/free_ride/sections.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/town/town_site.h"
#include "modes/props/decorations.h"
#include "modes/props/traps.h"
#include "modes/traffic/cars.h"
#include "platform/animation/animator.h"
#include "platform/kit/texture_kit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand::free_ride {
namespace {

constexpr Vec2 kTurbines[] = {{-372, -44}, {-268, -46}, {-225, -50}, {48, -48}, {470, -46}};
constexpr float kHubHeight = 20, kBladeLength = 10.5f;

constexpr Vec2 kPosterSize{7, 3.5f};
constexpr float kPosterHeight = 5.4f;

Shape turbineTower() {
    return cone(0.8f, 0.42f, kHubHeight, {.sides = 8})
        .move(kUp * (kHubHeight / 2))
        .add(bevelledBox({1.2f, 1.3f, 3.4f}, 0.3f).move({0, kHubHeight, 0.5f}))
        .paint(palette::trim)
        .add(cylinder(1.3f, 1.6f, {.sides = 8}).move(kUp * 0.6f).paint(palette::signalYellow));
}

Shape turbineRotor() {
    const Shape blade =
        extrude({{-0.2f, 0}, {0.2f, 0}, {0.75f, 2.2f}, {0.05f, kBladeLength}, {-0.2f, kBladeLength}}, 0.16f)
            .paint(palette::trim, palette::signalRed, kBladeLength * 0.6f, kBladeLength * 1.3f);
    Shape rotor = sphere(0.65f, {.sides = 8}).paint(palette::trim);
    // Rotating changes a shape in place, so a fresh copy of the blade is turned for each of the
    // three angles.
    for (float angle : {0.0f, 120.0f, 240.0f})
        rotor.add(Shape(blade).rotate(0, 0, angle));
    return rotor;
}

AnimationClip turbineTurn() {
    AnimationClip clip{.name = std::string(animhiastaja::kClip), .length = 1};
    // Keys a quarter turn apart give 0, -90, -180, -270 and -360 degrees. With just the first and
    // last, the two poses would be the same and the rotor would stand still. Steps of 0.25 are
    // exact in binary, so the loop does reach 1.
    for (float share = 0; share <= 1; share += 0.25f)
        clip.turn("turbine rotor", euler(0, 0, -360 * share), share);
    return clip;
}

void addTurbine(Object sights, Vec2 place) {
    const Object tower = addModel(sights, "wind turbine", atHeight(place, town::kLakeLevel), turbineTower);
    // The clip finds the rotor by this name, so it must match the one in turbineTurn(). The
    // nacelle's front is at z = -1.2, and the rotor sits just ahead of it at -1.5. Using place.x
    // as an angle gives the turbines different starting poses.
    addModel(tower.setLocalEulerAngles({0, 115, 0}), "turbine rotor", {0, kHubHeight, -1.5f}, turbineRotor)
        .setLocalEulerAngles({0, 0, place.x});
    const AnimationClipPtr turn = sights.world().assets().get("turbine turn", turbineTurn);
    tower.add<Animator>(AnimatorSettings{.layers = {{.motions = {{.clip = turn}}}}, .range = 280});
    tower.add<animhiastaja>();
}

Texture ripples() {
    // The clear background is white rather than black, so filtering does not darken the edges of
    // the strokes.
    Painter painter(128, 128, colors::white.withAlpha(0));
    // A fixed seed gives the same pattern on each run.
    Random random(5);
    for (int i = 0; i < 22; ++i) {
        // The ranges keep strokes off the border: with a centre at 12, a half length of 9 and a
        // half width of 1.5, a stroke ends at 1.5. None is cut where the texture repeats.
        const Vec2 at{random.real(4, 124), random.real(12, 116)}, half{0, random.real(3, 9)};
        painter.line(at - half, at + half, 3, colors::white.withAlpha(random.real(0.3f, 0.7f)));
    }
    return painter.finishTiling();
}

/// The land hides the parts of the sheet that are not lake.
void addRipples(Object sights) {
    // The sheet floats 0.04 above the lake level, so that it does not flicker against a surface in
    // the same plane.
    constexpr Vec3 kMiddle{0, town::kLakeLevel + 0.04f, -85};
    Assets& assets = sights.world().assets();
    const auto surface = [] { return plane({1200, 130}).projectUvs(16); };
    const auto glitter = [&] {
        return Material{.texture = assets.get("lake ripples", ripples),
                        .shading = Shading::Unlit,
                        .blending = Blending::Alpha,
                        .decal = true};
    };
    const Object lake = sights.addChild("lake ripples", kMiddle);
    lake.add<MeshRenderer>(assets.get("lake ripples", surface), assets.get("lake ripples", glitter));
    lake.add<WaterUVScroller>().m_speedMainTex = 0.04f;
}

/// A frame on legs that faces traffic heading `yaw`.
Object addHoarding(Object sights, Vec3 foot, float yaw) {
    const auto frame = [] {
        // The legs start 1 below the foot, so that they still reach the ground where it dips.
        return post({2.4f, -1, 0.2f}, {2.4f, kPosterHeight, 0.2f}, 0.22f, 0.22f, palette::iron)
            .mirror()
            .add(box({kPosterSize + 0.3f, 0.2f}).move(kUp * kPosterHeight).paint(palette::iron));
    };
    return addModel(sights, "hoarding", foot, frame).setLocalEulerAngles({0, yaw, 0});
}

Object addPoster(Object hoarding, TexturePtr picture) {
    const auto paper = [] { return plane(kPosterSize).rotate(-90, 0, 0); };
    // The frame's board is 0.2 thick and its front is at z = -0.1, so the poster hangs 0.03 ahead
    // of it. The paper is 7 by 3.5, the same 2:1 as the 256 by 128 pictures, which therefore are
    // not stretched.
    const Object poster = hoarding.addChild("poster", {0, kPosterHeight, -0.13f});
    poster.add<MeshRenderer>(
        hoarding.world().assets().get("poster", paper),
        std::make_shared<Material>(Material{.texture = picture, .shading = Shading::Unlit}));
    return poster;
}

Painter advert(std::string_view name, std::string_view slogan, Color color, float textAt = 128) {
    // Keeps text centred on textAt at least 12 from the right edge. At 128 it may be 232 wide and
    // fills the picture evenly. At 178 it may be 132 wide, from 112 to 244, which leaves the left
    // side free for a drawing.
    const float width = 2 * (244 - textAt);
    Painter painter(256, 128);
    painter.gradient({0, 0}, color.shaded(0.72f), {0, 128}, color)
        .text(name, {textAt, 80}, {.size = 54, .maxWidth = width, .slant = 0.15f})
        .text(slogan, {textAt, 34}, {.size = 22, .color = palette::lamplight, .maxWidth = width});
    return painter;
}

/// A cup of coffee with a face, whose eye is `open` from 0 to 1.
Texture winkingCup(float open) {
    Painter painter = advert("KAHVI", "Stop for a cup", palette::barnRed, 178);
    // The handle is a full ring, drawn first so that the cup, which ends at x = 90, covers its
    // left half.
    painter.ring({92, 62}, 14, 7, palette::trim).rect({18, 24, 72, 76}, palette::trim, 16);
    painter.rect({35, 64, 9, 16}, palette::iron, 4).arc({54, 58}, 18, 5, 125, 235, palette::iron);
    // Closed, the eye is a slit 16 by 4. Open, it is 9 by 16, the same as the other eye.
    // Subtracting half the size keeps it centred on (68, 72) in between.
    const Vec2 eye{lerp(16, 9, open), lerp(4, 16, open)};
    return painter.rect({68 - eye.x / 2, 72 - eye.y / 2, eye.x, eye.y}, palette::iron, 2 + 2 * open).finish();
}

void addHoardings(Object sights) {
    struct Advert {
        std::string_view name, slogan;
        Color color;
    };
    constexpr Advert kAdverts[] = {{"KICKSTAND", "One wheel is plenty", palette::signalOrange},
                                   {"SAUNA", "Hot since this morning", palette::bark},
                                   {"BENSA", "Fill up and fly", palette::signalBlue},
                                   {"MARKETTI", "Park here, sideways", palette::signalGreen},
                                   {"TANSSIT", "Saturday at the marina", palette::lupin},
                                   {"MAKKARA", "Nearly a vegetable", palette::signalRed}};
    Assets& assets = sights.world().assets();
    const Object changing = addHoarding(sights, {-346, 0, -17}, 105).addChild("adverts");
    // The posters hang in the same place and start inactive, so that they do not cover one another
    // before randomjutut on their parent takes over.
    for (const auto& [name, slogan, color] : kAdverts)
        addPoster(changing, assets.get(joined("advert ", name), [&] {
            return advert(name, slogan, color).finish();
        })).setActive(false);
    changing.add<randomjutut>();

    constexpr float kOpenness[] = {0, 1, 0.7f, 0.35f};
    std::array<TexturePtr, 4> frames;
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = assets.get(joined("winking cup ", i), [&] { return winkingCup(kOpenness[i]); });
    // Frame 1 is the fully open eye, so the sign starts awake. The order of kOpenness is the order
    // of the pictures in kuva, and its length must match that of frames.
    addPoster(addHoarding(sights, {-58, 0, -17}, 105), frames[1]).add<imagechange>().kuva = frames;
}

Shape pinwheel() {
    Shape sails;
    // The outer corner of a sail is bent to z = -0.15, which gives it a slant. A lone triangle
    // shows from one side only, so the finished wheel is made two-sided.
    for (int sail = 0; sail < 6; ++sail)
        sails.add(triangle({}, {0, 0.8f, 0}, {0.5f, 0.5f, -0.15f})
                      .rotate(0, 0, 60 * float(sail))
                      .paint(sail % 2 ? palette::trim : palette::signalRed));
    return sails.twoSided();
}

void addPinwheels(Object sights) {
    for (float x : {-412.2f, -407.8f, -120.2f, -86.2f}) {
        const Object stick = addModel(sights, "pinwheel stick", {x, 0, -10},
                                      [] { return post({}, kUp * 2.6f, 0.08f, 0.06f, palette::trim); });
        addModel(stick.setLocalEulerAngles({0, 120, 0}), "pinwheel", {0, 2.6f, -0.1f}, pinwheel)
            .add<pyorii>();
    }
}

/// Three brass hoops that tumble over the fountain.
void addSculpture(Object sights) {
    const Object sculpture = sights.addChild("sculpture", atHeight(town::kSquare.centre(), 5.2f));
    // The hoops share one mesh and differ by scale. Deriving the angles from the size tilts them
    // apart: 300 and 600 degrees for the largest, 240 and 480 for the next, 180 and 360 for the
    // smallest.
    for (float size : {1.0f, 0.8f, 0.6f})
        addModel(sculpture, "sculpture hoop", {},
                 [] { return torus(1.3f, 0.07f, {.sides = 18}, 4).paint(palette::ochre); })
            .setLocalScale(Vec3(size))
            .setLocalEulerAngles({300 * size, 600 * size, 0});
    sculpture.add<pyoriirengas>();
}

/// Sends a moving target back whenever it has passed the middle of its run.
class Shuttle : public Behaviour {
public:
    // The object must start kSwing to the right of the middle, as addMovingHoop() places it. From
    // -242 this gives -245, the middle of the gantry.
    void start() override { middle_ = object().position().x - kSwing; }
    void fixedUpdate() override {
        // The flag is true left of the middle and false right of it, and is set anew at each
        // physics step. The liikkuvakohde is looked up here and not in the constructor, since it
        // is added after the Shuttle.
        object().get<liikkuvakohde>().vaarasuunta = object().position().x < middle_;
    }

    static constexpr float kSwing = 3;

private:
    float middle_ = 0;
};

/// A hoop to jump through, which slides along a wire over the car park's table top.
void addMovingHoop(Object sights) {
    constexpr Vec3 kTableTop{-245, 0, 58};
    constexpr float kWireHeight = 6.4f, kHalfSpan = 6.5f, kRadius = 2.3f;
    const auto gantry = [] {
        return post({kHalfSpan, 0, 0}, {kHalfSpan, kWireHeight, 0}, 0.22f, 0.14f, palette::steel)
            .mirror()
            .add(box({2 * kHalfSpan, 0.12f, 0.12f}).move(kUp * kWireHeight).paint(palette::iron));
    };
    const auto hoop = [] {
        return torus(kRadius, 0.2f, {.sides = 24}, 5)
            .flatten()
            .rotate(90, 0, 0)
            .paintBy([](const Vertex& at) {
                // After the rotation the hoop stands in the xy plane, so the sign of x times y
                // changes from quarter to quarter and the colours alternate. Painting before the
                // rotation would not give quarters.
                return at.position.x * at.position.y > 0 ? palette::signalRed : palette::trim;
            });
    };
    addModel(sights, "hoop gantry", kTableTop, gantry);
    // The centre is at 6.4 - 2.3 - 0.2 = 3.9, so the top of the tube just meets the wire.
    const Object target = addModel(sights, "moving hoop",
                                   kTableTop + Vec3(Shuttle::kSwing, kWireHeight - kRadius - 0.2f, 0), hoop);
    // Nothing really holds the hoop to the wire: without gravity it keeps its height, and with its
    // rotation frozen it stays upright when it is hit.
    target.add<Rigidbody>(RigidbodySettings{.mass = 5, .useGravity = false, .constraints = Freeze::Rotation});
    target.add<Shuttle>();
    target.add<liikkuvakohde>();
}

/// Whoever is filling up today.
void addPetrolCustomer(Object sights) {
    const Object bay =
        sights.addChild("petrol customer", {207, kRoadLevel, 14.3f}).setLocalEulerAngles({0, 90, 0});
    // The three cars stand in the same spot and start inactive, so that randomautot on the bay can
    // choose. They use kinds 1 to 3 and paints 0, 3 and 6, so both tables must reach that far.
    for (int variant = 0; variant < 3; ++variant)
        addScenery(bay.addChild("variant").setActive(false), joined("petrol customer ", variant),
                   [&](Scenery& scenery) {
                       scenery.place(parkedCar(kCarKinds[variant + 1], kCarPaints[variant * 3]), Vec3());
                   });
    bay.add<randomautot>();
}

// The shape is a plain function pointer and cannot capture anything, which fits a mesh that is
// made once for its name: a size or colour that varies cannot be passed in.
Object addShapeChild(Object parent, std::string_view name, Vec3 at, Shape (*shape)(), MaterialPtr material) {
    const Object child = parent.addChild(name, at);
    child.add<MeshRenderer>(parent.world().assets().get(name, shape), std::move(material));
    return child;
}

} // namespace

Object addModel(Object parent, std::string_view name, Vec3 at, Shape (*shape)()) {
    return addShapeChild(parent, name, at, shape,
                         parent.world().assets().get("plain paint", [] { return Material(); }));
}

// Unlit and without fog, a marker keeps its full colour in shade and at a distance.
Object addGlow(Object parent, std::string_view name, Vec3 at, Shape (*shape)()) {
    const auto glow = [] {
        return Material{.shading = Shading::Unlit, .blending = Blending::Alpha, .fogged = false};
    };
    return addShapeChild(parent, name, at, shape, parent.world().assets().get("marker glow", glow));
}

void addWarningSign(Scene& scene, std::string_view text, Vec3 foot, float yaw) {
    constexpr Vec2 kBoard{3.4f, 0.9f};
    constexpr float kClearance = 2.3f;
    // The lamp's height is 2.3 + 0.9 + 0.28 = 3.48, so its housing, 0.56 high, rests on the
    // board's top edge.
    constexpr Vec3 kLamp{1.3f, kClearance + kBoard.y + 0.28f, -0.1f};
    const Object sign = scene.create("warning sign", foot).setEulerAngles({0, yaw, 0});
    addScenery(sign, text, [&](Scenery& scenery) {
        Prop board = signboard(text, palette::signalRed, kBoard, kClearance);
        board.body.add(box({0.56f, 0.56f, 0.14f}).move(kLamp).paint(palette::iron).mirror());
        scenery.place(board, Vec3());
    });
    // The lamps are a child of their own so that they can blink without the board. Their x of 1.3
    // must equal kLamp.x, because the child is moved only in height and depth. The two offsets of
    // -0.1 put them at -0.2, just ahead of the housing's front at -0.17.
    const auto lamps = [] { return roundPanel({1.3f, 0, -0.1f}, 0.23f, 10, palette::signalYellow).mirror(); };
    addGlow(sign, "warning lamps", {0, kLamp.y, kLamp.z}, lamps).add<flarekoodi>();
}

void addSights(Scene& scene) {
    const Object sights = scene.create("sights");
    sights.add<skyboxx>();
    for (Vec2 place : kTurbines)
        addTurbine(sights, place);
    addRipples(sights);
    addHoardings(sights);
    addPinwheels(sights);
    addSculpture(sights);
    addMovingHoop(sights);
    addPetrolCustomer(sights);
}

} // namespace kickstand::free_ride
