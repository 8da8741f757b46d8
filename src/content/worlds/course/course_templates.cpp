/*
 * Registers one template for each course layout and builds it from the plan that course::layout
 * works out. The plan's centre line is the shared reference: blocks, legs, flags, buoys, finish
 * pad and goal trigger are placed by distance along it, so a change to the plan moves them
 * together. Building goes from the blocks to the finish pad and its trigger, and then to the
 * dressing around them.
 */
#include "content/worlds/course/course.h"
#include "content/worlds/course/course_blocks.h"
#include "content/worlds/course/course_plan.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/props/plants.h"
#include "content/worlds/kit/props/street_furniture.h"
#include "content/worlds/kit/props/track_props.h"
#include "content/worlds/kit/scenery.h"
#include "content/worlds/tracks/props/trackside.h"
#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/physics/collider.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {
namespace {

constexpr float kWaterBed = -5; ///< Where the supports stand.
constexpr float kWaterLevel = 0;
// Metres in from a block's edge to its legs. It must stay below half the narrowest block: a plank
// on the last layout is 3.4 wide, which leaves the legs 1.7 - 0.9 = 0.8 either side of the middle.
constexpr float kSupportInset = 0.9f;

/// Two legs and a cross beam under the middle of each block.
Shape supports(const course::Layout& layout) {
    Shape legs;
    for (const course::Piece& piece : layout.pieces) {
        const Station middle = layout.line.at((piece.from + piece.to) / 2);
        const float half = piece.width / 2 - kSupportInset;
        for (float side : {-half, half}) {
            // The foot takes its x and z from the top, so a leg stays upright even where the block
            // slopes.
            const Vec3 top = middle.beside(side, -0.7f);
            legs.add(post({top.x, kWaterBed, top.z}, top, 0.5f, 0.4f, palette::iron));
        }
        legs.add(rod(middle.beside(-half, -1.1f), middle.beside(half, -1.1f), 0.16f, {.sides = 4})
                     .paint(palette::iron));
    }
    return legs;
}

void addDressing(Scenery& scenery, const course::Layout& layout) {
    scenery.place(Prop{.body = supports(layout), .tag = {}}, Vec3());

    // Flags on alternate sides where one block meets the next.
    for (std::size_t i = 1; i < layout.pieces.size(); ++i) {
        const course::Piece& piece = layout.pieces[i];
        const Station joint = layout.line.at(piece.from);
        const float side = i % 2 ? 1.0f : -1.0f;
        // The colour changes at half the pace of the side, so both sides get both colours: joints
        // 1 to 4 have edge, yellow, yellow, edge. The narrower neighbour sets the distance: widths
        // of 9 and 5 put the flag 5 / 2 - 0.3 = 2.2 from the middle, within both blocks.
        scenery.place(featherFlag(i % 4 < 2 ? layout.edge : palette::signalYellow),
                      joint.beside(side * (std::min(piece.width, layout.pieces[i - 1].width) / 2 - 0.3f)),
                      joint.heading());
    }

    // Floodlights on footings in the water, each shining on the course, and rocks breaking the surface.
    Prop light = floodlight();
    light.body.add(standingBox({2.4f, 2, 2.4f}, {0, -1.4f, 0}, palette::concrete.shaded(0.8f)));
    float side = 1;
    for (const Station& station : layout.line.every(60)) {
        side = -side;
        Vec3 foot = station.beside(side * 13);
        foot.y = 0.6f;
        scenery.place(light, foot, headingOf(foot - station.position), 0.8f);
    }
    // Buoys in a line either side, close enough to rush past.
    Prop buoy;
    buoy.body
        .add(lathe({{0.55f, -0.3f}, {0.6f, 0.1f}, {0.45f, 0.45f}, {0.1f, 0.6f}}, {.sides = 8})
                 .paint(palette::signalOrange))
        .add(lathe({{0.62f, 0.0f}, {0.62f, 0.14f}}, {.sides = 8}).paint(palette::trim));
    for (const Station& station : layout.line.every(9)) {
        side = -side;
        // The widest block is 9.5 + 0.8 = 10.3, half of which is 5.15, so a buoy at 7.5 keeps
        // clear of the deck.
        Vec3 place = station.beside(side * 7.5f);
        place.y = kWaterLevel;
        scenery.place(buoy, place, station.heading(), 1.5f);
    }
    // The placing below draws from this one generator in turn, so an extra draw shifts all that
    // comes after it.
    Random& random = scenery.random();
    // Islets of rock with a few pines on them, between the course and the far shore.
    for (const Station& station : layout.line.every(70)) {
        side = -side;
        const Vec3 middle = station.beside(side * random.real(32, 50));
        for (int stone = 0; stone < 4; ++stone) {
            // A quarter turn for each stone with at most 60 degrees of play, so the four fall
            // within 0-60, 90-150, 180-240 and 270-330 and never share a spot.
            const float angle = 90.0f * float(stone) + random.real(0, 60);
            const Vec3 place = middle + 4.5f * Vec3(std::sin(radians(angle)), 0, std::cos(radians(angle)));
            scenery.place(rock(stone % 3), {place.x, -0.8f, place.z}, random.real(0, 360),
                          random.real(2.5f, 4));
        }
        scenery.place(rock(3), {middle.x, -0.5f, middle.z}, random.real(0, 360), 4.5f);
        for (int tree = 0; tree < 3; ++tree)
            scenery.place(tree == 1 ? pine(tree) : spruce(tree),
                          {middle.x + random.real(-2, 2), 1.2f, middle.z + random.real(-2, 2)},
                          random.real(0, 360), random.real(0.7f, 1));
    }
    for (const Station& station : layout.line.every(45)) {
        Vec3 place = station.beside(random.real(14, 40) * (random.chance(0.5f) ? 1 : -1));
        place.y = -0.9f;
        scenery.place(rock(random.integer(0, 3)), place, random.real(0, 360), random.real(2.5f, 5));
    }

    Station line = course::finishPad(layout);
    line.position += line.forward * course::kFinishLineAt;
    scenery.place(gate({.width = course::kFinishWidth + 1, .text = "FINISH", .chequered = true}), line);
}

void buildCourse(Object root, int number) {
    const course::Layout layout = course::layout(number);
    Assets& assets = root.world().assets();
    const MaterialPtr paint = course::deckMaterial(assets, layout.deck);
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const course::Piece& piece = layout.pieces[i];
        const MeshPtr mesh = assets.get(joined("course ", number, " block ", i), [&] {
            const Color pale = colors::white.shaded(i % 2 ? 1 : 0.9f);
            return course::deckMesh(layout.line.part(piece.from, piece.to), piece.width, pale, layout.edge);
        });
        // The names follow the numbers that isLava compares: blocks 1 and 2 burn on the second
        // round, 1 to 4 on the third.
        course::addDeck(root, piece.block ? joined("palikka", piece.block) : joined("block ", i),
                        surface::street, mesh, paint);
    }

    // The finish pad stays as it is on every round.
    const Station pad = course::finishPad(layout);
    // The line ends inside its level, straight lead-out, so the pad carries on from the last block
    // without a kink.
    const MeshPtr padMesh = assets.get(joined("course ", number, " finish"), [&] {
        return course::deckMesh(
            CentreLine({pad.position, pad.position + pad.forward * course::kFinishLength}),
            course::kFinishWidth, palette::trim, palette::rubber);
    });
    course::addDeck(root, "finish pad", "", padMesh, course::deckMaterial(assets, colors::white));
    // The trigger uses the same kFinishLineAt as the gate in addDressing, so the two move
    // together. It is 2 wider than the pad and reaches from 1 below the deck to 7 above, to catch
    // a bike that is off the ground.
    root.addChild("haastemaali", pad.position + pad.forward * course::kFinishLineAt)
        .setRotation(pad.pose().rotation)
        .add<BoxCollider>(BoxColliderSettings{
            .size = {course::kFinishWidth + 2, 8, 1.2f}, .centre = {0, 3, 0}, .trigger = true});

    addScenery(root.addChild("dressing"), joined("course dressing ", number),
               [&](Scenery& scenery) { addDressing(scenery, layout); });
}

} // namespace

void addCourseTemplates(Content& content) {
    // Each lambda copies number, as the loop's variable is gone by the time a template is built.
    for (int number = 0; number < course::kLayoutCount; ++number)
        content.addTemplate(
            {joined("haasterata", number), [number](Object root) { buildCourse(root, number); }});
}

} // namespace kickstand
