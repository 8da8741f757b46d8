/*
 * Works out where streets meet, cuts them into stretches between the junctions and lays both as
 * roads. The constructor of `StreetPlan` gathers likely meeting points, turns them into junctions
 * whose arms begin at a mouth some way from the middle, and then cuts each street at those mouths.
 * That order matters, because a stretch can be cut only when all junctions are known. `addStreets`
 * later lays a road along every stretch and fills every junction with a fan of triangles inside
 * rounded corners. The lookups and `circuit` read the finished plan.
 */
#include "content/worlds/kit/streets.h"

#include "content/worlds/kit/scenery.h"
#include "platform/core/fault.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr float kTouching = 3; // a street this close to a junction's middle takes part in it
constexpr float kCornerRadius = 7;
constexpr float kLeastSetback = 5;
constexpr int kCornerPieces = 6;

// Ignores height. It is zero for parallel directions, so callers check it before dividing by it.
float crossOnMap(Vec3 a, Vec3 b) {
    return a.x * b.z - a.z * b.x;
}

void findCrossings(const std::vector<Station>& one, const std::vector<Station>& other, Path& crossings) {
    for (std::size_t i = 1; i < one.size(); ++i)
        for (std::size_t j = 1; j < other.size(); ++j) {
            const Vec3 a = one[i].position - one[i - 1].position,
                       b = other[j].position - other[j - 1].position;
            const Vec3 gap = other[j - 1].position - one[i - 1].position;
            const float area = crossOnMap(a, b);
            if (std::abs(area) < 1e-3f)
                continue;
            // Shares of the way along the two pieces at which they cross. A piece from (0, 0) to
            // (10, 0) and one from (4, -5) to (4, 5) have area 100, s = 40 / 100 and t = 50 / 100,
            // so they cross at (4, 0).
            const float s = crossOnMap(gap, b) / area, t = crossOnMap(gap, a) / area;
            // Accepts shares from -0.001 to 1.001, so that a crossing right at a joint between
            // pieces is not lost to rounding. It may be found twice; the constructor drops
            // candidates close to a known junction.
            if (std::abs(s - 0.5f) < 0.501f && std::abs(t - 0.5f) < 0.501f)
                crossings.push_back(one[i - 1].position + a * s);
        }
}

/// How far from the middle an arm must begin to leave room for a rounded corner with its neighbour.
float setback(float halfWidth, float neighbourHalfWidth, float degreesBetween) {
    // Nearly opposite arms need no corner, and the sine below nears zero: half widths of 4 and 5
    // at 179 degrees would ask for over 57 m.
    if (degreesBetween > 150)
        return kLeastSetback;
    const float angle = radians(degreesBetween);
    // The distance to where the two road edges meet, plus the room that a curve of the corner
    // radius needs. Two 8 m roads at 90 degrees give 4 + 7 = 11 m.
    return (neighbourHalfWidth + halfWidth * std::cos(angle)) / std::sin(angle) +
           kCornerRadius / std::tan(angle / 2);
}

/// The kerb line from one mouth to the next, with the roadside on its right.
CentreLine cornerBetween(Station from, Station to) {
    const float area = crossOnMap(from.forward, to.forward);
    const Vec3 gap = to.position - from.position;
    // Reaches to where the two directions meet on the map. When they are within about 17 degrees
    // of parallel, that point is unreliable or far off, so half the gap is used.
    const float reach = std::abs(area) < 0.3f ? length(gap) / 2 : crossOnMap(gap, to.forward) / area;
    const Vec3 control = from.position + from.forward * reach;

    std::vector<Station> stations{from};
    for (int piece = 1; piece < kCornerPieces; ++piece) {
        const float t = float(piece) / kCornerPieces;
        // Points of a quadratic curve: it leaves along `from`, arrives along `to`, and b - a is
        // its direction at t.
        const Vec3 a = lerp(from.position, control, t), b = lerp(control, to.position, t);
        stations.push_back({lerp(a, b, t), normalized(b - a), normalized(cross(kUp, b - a))});
    }
    stations.push_back(to);
    return CentreLine::joining(stations);
}

void buildJunction(Scenery& scenery, const StreetPlan& plan, const Junction& junction) {
    Path rim;
    Color color;
    for (std::size_t i = 0; i < junction.arms.size(); ++i) {
        // Coming in along one arm, the corner on the right leads out along the arm before it.
        const JunctionArm& out = junction.arms[i];
        const JunctionArm& in = junction.arms[(i + 1) % junction.arms.size()];
        const RoadStyle& outStyle = plan.streets()[out.street].style;
        const RoadStyle& inStyle = plan.streets()[in.street].style;
        Station from = in.mouth.turnedRound(), to = out.mouth;
        from.position = from.beside(inStyle.width / 2);
        to.position = to.beside(outStyle.width / 2);

        const CentreLine corner = cornerBetween(from, to);
        // The later enumerator wins where the two roadsides differ, so Verge beside Pavement gives
        // Pavement; reordering `Roadside` changes corners. An arm's mouth faces outwards, so for
        // one that runs forwards, the right side on the way in is the street's left.
        addRoadside(scenery, corner,
                    std::max(in.forwards ? inStyle.left : inStyle.right,
                             out.forwards ? outStyle.right : outStyle.left));
        // The corner runs from arm i + 1 to arm i. Reversed, it ends where the next one begins, so
        // the rim goes round in one direction.
        for (const Station& station : corner.reversed().stations(0))
            rim.push_back(station.position);

        if (junction.arms.size() > 2 && outStyle.left == Roadside::Pavement &&
            outStyle.right == Roadside::Pavement) {
            Station crossing = out.mouth;
            // Moves the crossing inwards, so that its 3 m bars end 0.1 m short of the mouth and
            // lie wholly on the junction.
            crossing.position -= crossing.forward * 1.6f;
            addZebraCrossing(scenery, crossing, outStyle.width);
        }
        const float reach = distance(out.mouth.position, junction.position);
        scenery.land().claim({onMap(out.mouth.position + junction.position) / 2.0f,
                              {outStyle.width + 6, reach},
                              out.mouth.heading()});
        color = outStyle.color;
    }

    Shape fan;
    for (std::size_t i = 0; i < rim.size(); ++i)
        fan.add(triangle(junction.position, rim[i], rim[(i + 1) % rim.size()]));
    // Must run before the fan is raised, as the middle is recognised by its exact position. The
    // colour is that of the last arm.
    fan.paintBy([&](const Vertex& vertex) {
        return weathered(color.shaded(vertex.position == junction.position ? 1.06f : 0.98f), vertex.position);
    });
    scenery.addGround(fan.move(kUp * kRoadLevel), surface::street);
}

} // namespace

CentreLine Street::lane(bool forwards) const {
    // The middle of the outermost lane: 2 m from the centre for an 8 m street with one lane each
    // way, 6 m for 16 m with two.
    return (forwards ? line : line.reversed())
        .shifted(style.width / 2 * (1 - 0.5f / float(style.lanesEachWay)));
}

StreetPlan::StreetPlan(std::vector<Street> streets) : streets_(std::move(streets)) {
    Path candidates;
    std::vector<std::vector<Station>> outlines;
    for (const Street& street : streets_) {
        outlines.push_back(street.line.stations(60));
        // Ends come before crossings in the list, so where both lie within 6 m of each other, a
        // junction is tried at the street's end first.
        if (!street.line.isLoop())
            candidates.insert(candidates.end(),
                              {outlines.back().front().position, outlines.back().back().position});
    }
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            findCrossings(outlines[i], outlines[j], candidates);

    for (Vec3 candidate : candidates) {
        const auto isHere = [&](const Junction& known) {
            return distance(known.position, candidate) < 2 * kTouching;
        };
        if (std::ranges::none_of(junctions_, isHere))
            addJunction(candidate);
    }
    for (int street = 0; street < int(streets_.size()); ++street)
        findStretches(street);
}

void StreetPlan::addJunction(Vec3 position) {
    std::vector<JunctionArm> arms;
    for (int street = 0; street < int(streets_.size()); ++street) {
        const CentreLine& line = streets_[street].line;
        const Station station = line.nearest(position);
        if (distance(station.position, position) > kTouching)
            continue;
        // A street that passes through gives two arms and one that ends here gives one, as less
        // than 3 m beyond the junction does not count.
        if (line.isLoop() || station.distance < line.length() - kTouching)
            arms.push_back({street, true, station});
        if (line.isLoop() || station.distance > kTouching)
            arms.push_back({street, false, station.turnedRound()});
    }
    // Arms were added street by street, so equal first and last streets mean that there is only
    // one street here. This must be tested before sorting by heading breaks that order.
    if (arms.size() < 2 || arms.front().street == arms.back().street)
        return;
    std::ranges::sort(arms, {}, [](const JunctionArm& arm) { return arm.mouth.heading(); });

    Junction junction{position, arms};
    const auto halfWidth = [&](const JunctionArm& arm) { return streets_[arm.street].style.width / 2; };
    for (JunctionArm& arm : junction.arms) {
        float reach = kLeastSetback;
        // Compares with the untouched copy, since mouths in `junction.arms` move during the loop
        // and their headings may change on a bend. The test for more than 1 degree leaves out the
        // arm itself.
        for (const JunctionArm& other : arms)
            if (const float angle = std::abs(deltaAngle(arm.mouth.heading(), other.mouth.heading()));
                angle > 1)
                reach = std::max(reach, setback(halfWidth(arm), halfWidth(other), angle));
        const Station mouth =
            streets_[arm.street].line.at(arm.mouth.distance + (arm.forwards ? reach : -reach));
        arm.mouth = arm.forwards ? mouth : mouth.turnedRound();
    }
    junctions_.push_back(std::move(junction));
}

void StreetPlan::findStretches(int street) {
    const CentreLine& line = streets_[street].line;
    std::vector<float> starts, ends;
    for (const Junction& junction : junctions_)
        for (const JunctionArm& arm : junction.arms)
            if (arm.street == street)
                (arm.forwards ? starts : ends).push_back(arm.mouth.distance);
    std::ranges::sort(starts);
    std::ranges::sort(ends);

    // Forward arms start stretches and the others end them. On a 100 m street with a junction at
    // 50 m and a reach of 11 m, the first end, 39, comes before the first start, 61, so the street
    // begins inside a stretch.
    const bool startsMidStretch = starts.empty() || (!ends.empty() && ends.front() < starts.front());
    if (startsMidStretch && line.isLoop() && !ends.empty()) {
        // On a loop that stretch runs on over the seam: with the same numbers, the end at 39
        // becomes 139 and pairs with the start at 61.
        ends.push_back(ends.front() + line.length());
        ends.erase(ends.begin());
    } else if (startsMidStretch) {
        starts.insert(starts.begin(), 0);
    }
    // A last stretch without a junction at its end runs to the end of the line. The open street
    // above gives 0 to 39 and 61 to 100.
    ends.resize(starts.size(), line.length());
    for (std::size_t i = 0; i < starts.size(); ++i)
        stretches_.push_back({street, line.part(starts[i], ends[i])});
}

const Street& StreetPlan::street(std::string_view name) const {
    const auto found = std::ranges::find(streets_, name, &Street::name);
    if (found == streets_.end())
        throw Fault("no street is named \"" + std::string(name) + "\"");
    return *found;
}

// Needs a plan with at least one street.
const Street& StreetPlan::nearestStreet(Vec3 point) const {
    return *std::ranges::min_element(streets_, {}, [&](const Street& street) {
        return distance(street.line.nearest(point).position, point);
    });
}

Vec3 StreetPlan::meeting(const Street& one, const Street& other) const {
    for (const Junction& junction : junctions_) {
        // A street is known by its address in `streets_`, so both arguments must be references
        // into this plan, not copies. If they meet more than once, the first junction in the list
        // is returned.
        const auto joins = [&](const Street& street) {
            return std::ranges::count(junction.arms, int(&street - streets_.data()), &JunctionArm::street) >
                   0;
        };
        if (joins(one) && joins(other))
            return junction.position;
    }
    throw Fault("\"" + one.name + "\" does not meet \"" + other.name + "\"");
}

CentreLine StreetPlan::circuit(const std::vector<std::string_view>& names, float across) const {
    constexpr float kTurnRadius = 10;
    const std::size_t count = names.size();
    Path points;
    for (std::size_t i = 0; i < count; ++i) {
        const Street& along = street(names[i]);
        // The names form a ring, so the first street is entered from the last. Each street leaves
        // out its exit point, which the next adds as its entry.
        const Vec3 entry = meeting(along, street(names[(i + count - 1) % count]));
        const float from = along.line.nearest(entry).distance;
        const float to = along.line.nearest(meeting(along, street(names[(i + 1) % count]))).distance;

        // Points two turning radii apart leave each corner the room for its bend.
        const int pieces = std::max(1, int(std::abs(to - from) / (2 * kTurnRadius)));
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(along.line.at(lerp(from, to, float(piece) / float(pieces))).position);
    }
    return CentreLine::withBends(points, 1000, Ends::Joined).shifted(across);
}

void addStreets(Scenery& scenery, const StreetPlan& plan) {
    // Stretches stop at the mouths and junctions fill the space between them, so the two surfaces
    // join without overlapping.
    for (const Stretch& stretch : plan.stretches())
        addRoad(scenery, stretch.line, plan.streets()[stretch.street].style);
    for (const Junction& junction : plan.junctions())
        buildJunction(scenery, plan, junction);
}

} // namespace kickstand
