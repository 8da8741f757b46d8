/*
 * Builds barriers along a centre line in two independent layers. The visible parts follow spans of
 * equal length, each drawn as a cross-section stretched between two stations, while `makeSolid`
 * lays its own, coarser pieces for collision, shadow and claimed land. The barriers differ mainly
 * in their cross-sections and in the width and height that they hand to `makeSolid`. The near-wall
 * zone is the exception: it adds triggers alone.
 */
#include "content/worlds/kit/barriers.h"

#include "content/worlds/kit/scenery.h"
#include "platform/kit/texture_kit.h"

#include <algorithm>

namespace kickstand {
namespace {

/// A straight piece of a line.
struct Span {
    Station from;
    Station to;
    int index = 0;

    Vec3 middle() const { return (from.position + to.position) / 2.0f; }
    Vec3 along() const { return to.position - from.position; }
};

// The length is adjusted so that whole spans fill the line: 11 m at a wanted 4 m gives three spans
// of 3.67 m. A very short line still gets one. Neighbours take their shared station from the same
// distance, so their skins meet.
std::vector<Span> spansOf(const CentreLine& line, float length) {
    const int count = std::max(1, roundToInt(line.length() / length));
    const float step = line.length() / float(count);
    std::vector<Span> spans;
    spans.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        spans.push_back({line.at(float(i) * step), line.at(float(i + 1) * step), i});
    return spans;
}

/// The faces of an (across, up) cross-section, listed from left over the top to right, along one span.
Shape skin(const Span& span, const Outline& section) {
    Shape shape;
    // Each pair of neighbouring points gives one face, so a section of four points gives three and
    // stays open underneath. A section that should close must repeat its first point at the end.
    for (std::size_t i = 1; i < section.size(); ++i) {
        const Vec2 a = section[i - 1], b = section[i];
        shape.add(quad(span.from.beside(a.x, a.y), span.to.beside(a.x, a.y), span.to.beside(b.x, b.y),
                       span.from.beside(b.x, b.y)));
    }
    return shape;
}

/// Closes both ends of a barrier with its cross-section.
void addEnds(Scenery& scenery, const CentreLine& line, const Outline& section, Color color) {
    if (line.isLoop())
        return;
    // The far end is turned round so that its polygon faces the opposite way from the one at the
    // start. That also mirrors it, so the section must be symmetrical to fit.
    for (const Station& end : {line.at(0), line.at(line.length()).turnedRound()})
        scenery.place({.body = polygon(section).paint(color)}, end.position, end.heading());
}

// Going up and straight down again yields two faces back to back, so a board without thickness
// shows from both sides.
Shape board(const Span& span, float bottom, float top, Color color) {
    return skin(span, {{0, bottom}, {0, top}, {0, bottom}}).paint(color);
}

/// Gives a barrier its collider, its shadow and its land.
void makeSolid(Scenery& scenery, const CentreLine& line, float width, float height, bool throwsShadow) {
    const float half = width / 2;
    // The section starts half a metre below the line, so that small dips in the ground leave no
    // gap beneath the collider.
    const Outline section{{-half, -0.5f}, {-half, height}, {half, height}, {half, -0.5f}};
    // Up to 16 m per piece on the straight, and shorter ones where the line bends or tilts.
    const std::vector<Station> stations = line.stations(16);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Span span{stations[i - 1], stations[i]};
        // Moving the shape back by the middle and then placing it there cancel out. The piece
        // stays where the span runs, but its prop has its origin on the barrier.
        Prop piece{.solid = skin(span, section).move(-span.middle())};
        if (throwsShadow)
            piece.shadowCasters.push_back(cornersOf(piece.solid));
        scenery.place(piece, span.middle());
        scenery.land().claim({onMap(span.middle()), {width, length(span.along())}, headingOf(span.along())});
    }
    // The pieces are open at their ends, which matters only where the line itself ends.
    if (!line.isLoop())
        for (const Station& end : {stations.front(), stations.back().turnedRound()})
            scenery.addSolid(polygon(section).place(end.pose()), surface::obstacle);
}

/// Places parts that were made where they stand in the world.
void placeAt(Scenery& scenery, const Span& span, Shape body, Shape fine = {}) {
    scenery.place({.body = body.move(-span.middle()), .fine = fine.move(-span.middle())}, span.middle());
}

// A span sets the post at its start and leaves the other to its successor, so that no post is
// doubled. Only the last span of an open line sets both: three spans have four posts. The
// centimetre of slack absorbs rounding in the distance.
Shape postsOf(const Span& span, const CentreLine& line, float height, float width, Color color) {
    Shape posts = post(span.from.beside(0, -0.3f), span.from.beside(0, height), width, width, color);
    if (!line.isLoop() && span.to.distance > line.length() - 0.01f)
        posts.add(post(span.to.beside(0, -0.3f), span.to.beside(0, height), width, width, color));
    return posts;
}

} // namespace

void addGuardRail(Scenery& scenery, const CentreLine& line) {
    // A diamond that ends on its first point, so the beam is closed all round.
    const Outline beam{{0, 0.42f}, {-0.11f, 0.62f}, {0, 0.82f}, {0.11f, 0.62f}, {0, 0.42f}};
    for (const Span& span : spansOf(line, 4))
        placeAt(scenery, span, skin(span, beam).paint(palette::steel.shaded(1.15f)),
                postsOf(span, line, 0.7f, 0.12f, palette::steel.shaded(0.7f)));
    makeSolid(scenery, line, 0.3f, 0.9f, false);
}

void addConcreteWall(Scenery& scenery, const CentreLine& line, Color everyOtherBlock) {
    const Outline section{{-0.4f, -0.1f}, {-0.18f, 0.35f}, {-0.13f, 1},
                          {0.13f, 1},     {0.18f, 0.35f},  {0.4f, -0.1f}};
    for (const Span& span : spansOf(line, 3))
        placeAt(scenery, span, skin(span, section).paint(span.index % 2 ? everyOtherBlock : palette::trim));
    addEnds(scenery, line, section, palette::concrete);
    makeSolid(scenery, line, 0.5f, 1, true);
}

void addTyreWall(Scenery& scenery, const CentreLine& line, Color paintedTyres) {
    const auto stackOf = [](Color color) {
        // The cylinder is centred on its origin, so it is raised by half its height to stand on
        // the ground.
        Prop stack{.body = cylinder(0.42f, 0.84f, {.sides = 6, .crease = 70, .caps = false})
                               .move(kUp * 0.42f)
                               .paint(color)};
        // The rim of the lid lies at 0.84 and its tip at 0.9, so only the tip turns black and the
        // colour fades towards it like a hole.
        stack.body.add(lathe({{0.42f, 0.84f}, {0, 0.9f}}, {.sides = 6}).paintBy([&](const Vertex& vertex) {
            return vertex.position.y > 0.87f ? colors::black : color;
        }));
        // The seams divide the 0.84 m into three tyres, and are a centimetre wider than the stack
        // so that they show.
        for (float seam : {0.28f, 0.56f})
            stack.fine.add(cylinder(0.43f, 0.05f, {.sides = 6, .crease = 70, .caps = false})
                               .move(kUp * seam)
                               .paint(colors::black));
        return stack;
    };
    const Prop stacks[] = {stackOf(palette::rubber.shaded(1.4f)), stackOf(paintedTyres),
                           stackOf(palette::trim)};
    // Colours change after every second stack: spans 0 and 1 are rubber, 2 and 3 painted, 4 and 5
    // trim, and 6 is rubber again.
    for (const Span& span : spansOf(line, 0.8f))
        scenery.place(stacks[span.index / 2 % 3], span.middle(), span.from.heading());
    makeSolid(scenery, line, 0.8f, 0.9f, true);
}

void addRailFence(Scenery& scenery, const CentreLine& line, Color color, float height) {
    for (const Span& span : spansOf(line, 3.2f)) {
        Shape rails = board(span, height * 0.76f, height * 0.9f, color);
        rails.add(board(span, height * 0.36f, height * 0.5f, color));
        placeAt(scenery, span, rails, postsOf(span, line, height, 0.13f, color.shaded(0.85f)));
    }
    makeSolid(scenery, line, 0.2f, height, false);
}

void addPicketFence(Scenery& scenery, const CentreLine& line, Color color) {
    for (const Span& span : spansOf(line, 4))
        placeAt(scenery, span, board(span, 0.62f, 0.72f, color).add(board(span, 0.22f, 0.32f, color)));
    // Squeezing the post across the fence makes a flat slat. Its origin is at its foot, so it can
    // be placed on a station directly.
    const Prop picket{.fine = post({}, kUp, 0.17f, 0.13f, color).scale({0.3f, 1, 1})};
    for (const Station& station : line.every(0.45f))
        scenery.place(picket, station.position, station.heading());
    makeSolid(scenery, line, 0.2f, 1, false);
}

void addHedge(Scenery& scenery, const CentreLine& line, float height) {
    const Outline section{{-0.5f, 0},      {-0.55f, height * 0.75f}, {-0.25f, height},
                          {0.25f, height}, {0.55f, height * 0.75f},  {0.5f, 0}};
    for (const Span& span : spansOf(line, 3.5f))
        placeAt(scenery, span, skin(span, section).paintBy([](const Vertex& vertex) {
            // The skin is still in world space here, because `placeAt` moves it only afterwards.
            // So the noise runs on across the joins instead of repeating in each span.
            return lerp(palette::hedge, palette::birchLeaf,
                        0.6f * valueNoise(onMap(vertex.position) + vertex.position.y * 3));
        }));
    addEnds(scenery, line, section, palette::hedge);
    makeSolid(scenery, line, 0.9f, height, true);
}

void addBoundary(Scenery& scenery, const CentreLine& line) {
    // Nothing visible is placed, but the strip still claims its land like the other barriers.
    makeSolid(scenery, line, 0.6f, 80, false);
}

void addNearWallZone(Scenery& scenery, const CentreLine& line, float reach) {
    const std::vector<Station> stations = line.stations(200);
    for (std::size_t i = 1, first = 0; i < stations.size(); ++i) {
        // One box serves until the line has turned too far from it.
        const Span span{stations[first], stations[i]};
        // The box keeps growing while the next station points within about 20 degrees of the box's
        // first one (0.94 is the cosine). The last station always closes a box, so the zone
        // reaches the end of the line.
        if (i + 1 < stations.size() && dot(span.from.forward, stations[i + 1].forward) > 0.94f)
            continue;
        // Raised by a metre, the 3 m box reaches from half a metre below the line to 2.5 m above.
        // The extra metre of length lets neighbouring boxes overlap where the line turns.
        scenery.addTrigger({span.middle() + kUp, lookRotation(span.along())},
                           {2 * reach, 3, length(span.along()) + 1}, surface::nearWall);
        first = i;
    }
}

} // namespace kickstand
