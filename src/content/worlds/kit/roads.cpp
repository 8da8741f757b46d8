/*
 * Sweeps cross-sections along the stations of a line to make road meshes, and lays markings on
 * top. `addRoad` lays paint, surface and collider, then derives both edges from the same stations
 * and hands them to `addRoadside`, which builds to the right of the line it gets. Results go
 * straight into the `Scenery`, and roads, roadsides and paving also claim their land there. Small
 * heights keep the layers apart: paving at 0.02, road at 0.03, stripes at 0.042 and placed
 * markings at 0.046.
 */
#include "content/worlds/kit/roads.h"

#include "content/worlds/kit/scenery.h"
#include "platform/kit/texture_kit.h"

#include <algorithm>

namespace kickstand {
namespace {

// Colour is sampled at vertices alone, so this spacing also decides how well the slow shading of
// `weathered` shows on a large surface.
constexpr float kRoadStep = 9.5f;
constexpr float kPaintLevel = kRoadLevel + 0.012f;
constexpr float kShoulderWidth = 0.9f;
constexpr float kRacingKerbWidth = 1.2f;
constexpr float kRacingKerbLength = 2.5f;

/// A point of a cross-section.
struct Rib {
    float across;
    float up;
    Color color;
};

/// Draws a cross-section, listed from left to right, along the stations.
Shape ribbon(const std::vector<Station>& stations, const std::vector<Rib>& section) {
    const auto columns = std::uint32_t(section.size());
    Shape shape;
    for (const Station& station : stations)
        for (const Rib& rib : section) {
            const Vec3 point = station.beside(rib.across, rib.up);
            shape.vertices.push_back(
                {point, cross(station.forward, station.right), {}, weathered(rib.color, point)});
        }
    // Each vertex starts a quad with its right-hand neighbour and the next row, except the last of
    // a row. With 3 ribs and 2 stations, vertices 0 and 1 start quads and 2 is skipped. Fewer than
    // two stations give no triangles.
    for (std::uint32_t near = 0; near + columns < shape.vertices.size(); ++near)
        if (const std::uint32_t far = near + columns; (near + 1) % columns != 0)
            shape.indices.insert(shape.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
    return shape;
}

// Asks for a plot 5 m long every 4 m, so that neighbours overlap by a metre; a line shorter than 4
// m uses its own length as the step.
void claimStrip(Scenery& scenery, const CentreLine& line, float from, float to) {
    for (const Station& station : line.every(std::min(4.0f, line.length())))
        scenery.land().claim({onMap(station.beside((from + to) / 2)), {to - from, 5}, station.heading()});
}

void addVerge(Scenery& scenery, const std::vector<Station>& edge, float from) {
    const float to = from + kShoulderWidth;
    // Gravel and grass both use this height, which keeps their seam shut. The grass then sinks to
    // 0.6 m below the line, which buries its outer edge in ground that is level with the line.
    const Rib brink{to, kRoadLevel - 0.01f, palette::gravel};
    scenery.addGround(ribbon(edge, {{from, kRoadLevel, palette::gravel.shaded(0.85f)}, brink}),
                      surface::street);
    scenery.addGround(ribbon(edge, {{to, brink.up, palette::dryGrass}, {to + 3, -0.6f, palette::grass}}),
                      surface::grass);
}

void addPavement(Scenery& scenery, const std::vector<Station>& edge) {
    const Rib gutter{0, kRoadLevel, palette::kerb.shaded(0.6f)};
    const Rib back{kPavementWidth - 0.3f, kPavementLevel, palette::pavement};
    const Rib foot{kPavementWidth, -0.01f, palette::pavement.shaded(0.8f)};
    // Two ribbons meet at 0.4 because a single one would blend the kerb's colour into the
    // paving's.
    scenery.addGround(
        ribbon(edge, {gutter, {0.18f, kPavementLevel, palette::kerb}, {0.4f, back.up, palette::kerb}}));
    scenery.addGround(ribbon(edge, {{0.4f, back.up, palette::pavement.shaded(0.92f)}, back, foot}));
    // The collider leaves out the steep kerb face: it climbs 0.06 m over 0.4 m, where the drawn
    // one takes 0.18 m, so wheels meet a gentler slope.
    scenery.addSolid(ribbon(edge, {gutter, {0.4f, back.up}, back, foot}), surface::street);
}

void addRacingKerb(Scenery& scenery, const CentreLine& edge) {
    // An even count of at least 2 ends on red after starting on white, so the pattern also closes
    // on a loop. A 24 m edge gives round(4.8) = 5 pairs, thus 10 blocks of 2.4 m.
    const int blocks = 2 * std::max(1, roundToInt(edge.length() / kRacingKerbLength / 2));
    const float block = edge.length() / float(blocks);
    for (int i = 0; i < blocks; ++i) {
        const Color color = i % 2 ? palette::signalRed : palette::roadWhite;
        // A block is straight between its ends, so it laps 0.1 m over road and verge to cover the
        // seam in a bend.
        scenery.addGround(
            ribbon({edge.at(float(i) * block), edge.at(float(i + 1) * block)},
                   {{-0.1f, kPaintLevel, color}, {kRacingKerbWidth + 0.1f, kPaintLevel, color}}));
    }
    const std::vector<Station> stations = edge.stations(kRoadStep);
    scenery.addSolid(ribbon(stations, {{0, kRoadLevel}, {kRacingKerbWidth, kRoadLevel}}), surface::street);
    addVerge(scenery, stations, kRacingKerbWidth);
}

void addMarkings(Scenery& scenery, const CentreLine& line, const RoadStyle& style) {
    const Stripe dashed{.gap = 6};
    if (style.divider == Divider::Dashed || style.divider == Divider::Solid)
        addStripe(scenery, line, style.divider == Divider::Dashed ? dashed : Stripe{});
    for (float side : {-1.0f, 1.0f}) {
        if (style.divider == Divider::DoubleYellow)
            addStripe(scenery, line.shifted(side * 0.16f), {.width = 0.13f, .color = palette::roadYellow});
        for (int lane = 1; lane < style.lanesEachWay; ++lane)
            addStripe(scenery, line.shifted(side * style.width / 2 * float(lane) / float(style.lanesEachWay)),
                      dashed);
        if (style.edgeLines)
            addStripe(scenery, line.shifted(side * (style.width / 2 - 0.4f)));
    }
}

Shape lyingAt(Shape shape, const Station& station) {
    // Lifting after placing moves the shape straight up, whatever the slope, to 4 mm above the
    // stripes.
    return shape.place(station.pose()).move(kUp * (kPaintLevel + 0.004f));
}

} // namespace

// Depends on the colour and the place on the map alone, so separate meshes match wherever they
// share both.
Color weathered(Color color, Vec3 point) {
    return color.shaded(0.92f + 0.16f * fractalNoise(onMap(point) / 17.0f, 2));
}

float widthOf(Roadside roadside) {
    switch (roadside) {
    case Roadside::Verge: return kShoulderWidth;
    case Roadside::Pavement: return kPavementWidth;
    case Roadside::RacingKerb: return kRacingKerbWidth + kShoulderWidth;
    default: return 0;
    }
}

void addRoad(Scenery& scenery, const CentreLine& line, const RoadStyle& style) {
    addMarkings(scenery, line, style);

    // Tyres polish the lanes, and dirt gathers along the edges.
    const float half = style.width / 2;
    const Rib leftEdge{-half, kRoadLevel, style.color.shaded(0.9f)},
        rightEdge{half, kRoadLevel, leftEdge.color};
    const Color lane = style.color.shaded(1.06f);
    const std::vector<Station> stations = line.stations(kRoadStep);
    scenery.addGround(ribbon(stations, {leftEdge,
                                        {-half * 0.55f, kRoadLevel, lane},
                                        {0, kRoadLevel, style.color.shaded(0.97f)},
                                        {half * 0.55f, kRoadLevel, lane},
                                        rightEdge}));
    scenery.addSolid(ribbon(stations, {leftEdge, rightEdge}), style.tag);
    claimStrip(scenery, line, -half, half);

    // The edges share the road's own stations, so that no crack opens between them.
    const CentreLine middle = CentreLine::joining(stations);
    // Reversing the line first turns its left into its right, the side on which `addRoadside`
    // builds.
    addRoadside(scenery, middle.reversed().shifted(half), style.left);
    addRoadside(scenery, middle.shifted(half), style.right);
}

void addRoadside(Scenery& scenery, const CentreLine& edge, Roadside roadside) {
    switch (roadside) {
    case Roadside::None: return;
    case Roadside::Verge: addVerge(scenery, edge.stations(0), 0); break;
    case Roadside::Pavement: addPavement(scenery, edge.stations(0)); break;
    case Roadside::RacingKerb: addRacingKerb(scenery, edge); break;
    }
    claimStrip(scenery, edge, 0, widthOf(roadside));
}

void addPaving(Scenery& scenery, Rect area, Color color, float height, std::string_view tag) {
    // A shade lower than a road, which may therefore run into it.
    const float level = kRoadLevel - 0.01f;
    // One more than the whole steps, so there is at least one column and none is wider than 9.5 m:
    // an area 40 m wide gets 5 columns of 8 m.
    const int columns = int(area.width / kRoadStep) + 1;
    std::vector<Rib> section;
    for (int column = 0; column <= columns; ++column)
        section.push_back({area.width * float(column) / float(columns), level, color});
    const CentreLine side({{area.x, height, area.y}, {area.x, height, area.y + area.height}});
    scenery.addGround(ribbon(side.stations(kRoadStep), section), tag);
    scenery.land().claim(area);
}

void addStripe(Scenery& scenery, const CentreLine& line, const Stripe& stripe) {
    const std::vector<Rib> section{{-stripe.width / 2, kPaintLevel, stripe.color},
                                   {stripe.width / 2, kPaintLevel, stripe.color}};
    if (stripe.gap <= 0)
        return scenery.addPaint(ribbon(line.stations(kRoadStep), section));
    for (const Station& middle : line.every(stripe.dash + stripe.gap))
        scenery.addPaint(
            ribbon({line.at(middle.distance - stripe.dash / 2), line.at(middle.distance + stripe.dash / 2)},
                   section));
}

void addPatch(Scenery& scenery, const Station& centre, Vec2 size, Color color) {
    scenery.addPaint(lyingAt(plane(size).paint(color), centre));
}

void addZebraCrossing(Scenery& scenery, const Station& centre, float roadWidth) {
    const int bars = int(roadWidth / 1.1f);
    for (int bar = 0; bar < bars; ++bar) {
        // Centres the bars: an 8 m road has room for 7, from -3.3 to 3.3 m.
        const float across = (float(bar) - float(bars - 1) / 2) * 1.1f;
        scenery.addPaint(lyingAt(plane({0.55f, 3}).move(kRight * across).paint(palette::roadWhite), centre));
    }
}

void addChequeredLine(Scenery& scenery, const Station& centre, float roadWidth) {
    const int columns = roundToInt(roadWidth / 0.8f);
    // The squares are resized to fill the width exactly: 9 m gives 11 columns of about 0.82 m.
    const float side = roadWidth / float(columns);
    Shape squares;
    for (int row = -1; row <= 1; ++row)
        for (int column = 0; column < columns; ++column)
            squares.add(plane(Vec2(side))
                            .move({(float(column) + 0.5f) * side - roadWidth / 2, 0, float(row) * side})
                            .paint((row + column) % 2 ? palette::rubber : palette::roadWhite));
    scenery.addPaint(lyingAt(squares, centre));
}

void addArrow(Scenery& scenery, const Station& centre, float length, Color color) {
    // Drawn one unit long, from -0.5 to a tip at 0.5, so that scaling makes it `length` metres
    // long and leaves it centred on the station.
    Shape arrow = plane({0.06f, 0.6f}).move({0, 0, -0.2f});
    arrow.add(triangle({-0.12f, 0, 0.1f}, {0, 0, 0.5f}, {0.12f, 0, 0.1f}));
    scenery.addPaint(lyingAt(arrow.scale(length).paint(color), centre));
}

} // namespace kickstand
