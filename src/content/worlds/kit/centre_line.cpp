/*
 * Keeps a line as a list of stations with position, forward, right and distance from the start,
 * and answers queries by blending two neighbours. `through` and `withBends` turn a few points into
 * a dense curve for the constructor, which derives the directions. A loop stores its start again
 * as its last station, so the closing piece is treated like the rest. Distances must rise along
 * the list, so whatever moves or reorders stations has to call `measure` before `at` is used.
 */
#include "content/worlds/kit/centre_line.h"

#include <algorithm>

namespace kickstand {
namespace {

constexpr float kSampleStep = 1.5f;
constexpr float kMaxTurnPerStep = 4;      // degrees
constexpr float kMaxTiltPerStep = 0.008f; // of slope or banking; wheels would feel more as a bump
constexpr float kBankEasing = 20;         // metres each way over which a bend is judged

// The slack keeps a rounding error from adding a piece: 3.0001 m in steps of 1.5 m still gives
// two.
int piecesOf(float length, float step) {
    return std::max(1, int(std::ceil(length / step - 1e-3f)));
}

/// Point `index` of a list, which wraps round if its ends are joined and otherwise runs straight on.
Vec3 pointAt(const Path& points, int index, Ends ends) {
    // An open line is continued by mirroring: with points at 0 and 10, index -1 gives -10. That
    // takes at least two points and is meant for one step past either end.
    const int count = int(points.size());
    if (ends == Ends::Joined)
        return points[(index + count) % count];
    if (index < 0)
        return 2.0f * points[0] - points[1];
    return index < count ? points[index] : 2.0f * points[count - 1] - points[count - 2];
}

// Five points have five legs when joined, but four when open.
int legCount(const Path& points, Ends ends) {
    return int(points.size()) - (ends == Ends::Open);
}

Station blend(const Station& from, const Station& to, float t) {
    return {lerp(from.position, to.position, t), normalized(lerp(from.forward, to.forward, t)),
            normalized(lerp(from.right, to.right, t)), lerp(from.distance, to.distance, t)};
}

} // namespace

CentreLine::CentreLine(const Path& points, Ends ends) : ends_(ends) {
    Path samples;
    for (int leg = 0; leg < legCount(points, ends); ++leg) {
        const Vec3 from = points[leg], to = pointAt(points, leg + 1, ends);
        // Points that coincide give no samples, since no direction can be drawn from one to the
        // other. So a joined path may also repeat its first point at the end.
        const int pieces = distance(from, to) < 0.01f ? 0 : piecesOf(distance(from, to), 2 * kSampleStep);
        // The end of a leg is left out because the next leg starts with it; only an open line has
        // to add its last point itself.
        for (int piece = 0; piece < pieces; ++piece)
            samples.push_back(lerp(from, to, float(piece) / float(pieces)));
    }
    if (ends == Ends::Open)
        samples.push_back(points.back());

    for (int i = 0; i <= legCount(samples, ends); ++i) {
        const Vec3 here = pointAt(samples, i, ends);
        // Both directions are normalized before they are added, so that a long neighbour does not
        // outweigh a short one.
        const Vec3 forward = normalized(normalized(here - pointAt(samples, i - 1, ends)) +
                                        normalized(pointAt(samples, i + 1, ends) - here));
        // This `right` is always level; banking is added later by `banked`.
        stations_.push_back({here, forward, normalized(cross(kUp, forward))});
    }
    measure();
}

// Takes the stations with the directions and banking they have, and only counts their distances
// anew from zero.
CentreLine CentreLine::joining(std::vector<Station> stations) {
    CentreLine line;
    line.stations_ = std::move(stations);
    line.measure();
    return line;
}

CentreLine CentreLine::through(const Path& points, Ends ends) {
    Path curve;
    for (int leg = 0; leg < legCount(points, ends); ++leg) {
        const Vec3 from = points[leg], to = pointAt(points, leg + 1, ends);
        const float span = distance(from, to);

        // Handles as long as a third of their own leg keep unevenly spaced points from overshooting.
        const Vec3 along = (to - from) / span;
        // The handle follows the mean of the directions into and out of the point. The leg before
        // computes the same mean for its `in`, so the two meet without a kink.
        const Vec3 out =
            from + normalized(normalized(from - pointAt(points, leg - 1, ends)) + along) * span / 3.0f;
        const Vec3 in =
            to - normalized(normalized(pointAt(points, leg + 2, ends) - to) + along) * span / 3.0f;
        const int pieces = piecesOf(span, kSampleStep);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = float(piece) / float(pieces), s = 1 - t;
            curve.push_back(s * s * s * from + 3 * s * s * t * out + 3 * s * t * t * in + t * t * t * to);
        }
    }
    if (ends == Ends::Open)
        curve.push_back(points.back());
    return CentreLine(curve, ends);
}

CentreLine CentreLine::withBends(const Path& corners, float radius, Ends ends) {
    const int last = int(corners.size()) - 1;
    Path curve;
    for (int i = 0; i <= last; ++i) {
        const Vec3 corner = corners[i];
        const Vec3 back = pointAt(corners, i - 1, ends) - corner, on = pointAt(corners, i + 1, ends) - corner;
        // Both legs point away from the corner, so the negated dot product is the cosine of the
        // turn: a right-angled corner gives a `halfTurn` of 45 degrees. The clamp keeps rounding
        // from pushing `acos` out of its range. The ends of an open line run straight on, so they
        // count as no turn and are kept as they are.
        const float halfTurn = std::acos(clamp(-dot(normalized(back), normalized(on)), -1, 1)) / 2;
        if (halfTurn < 1e-3f) {
            curve.push_back(corner);
            continue;
        }
        // A leg between two bends is shared, half for each. The first and last legs of an open
        // line have a bend at one end only, which may use them whole.
        const auto room = [&](Vec3 leg, bool endsLine) {
            return glm::length(leg) / (ends == Ends::Open && endsLine ? 1.0f : 2.0f);
        };
        // An arc leaves the leg at radius times tan(halfTurn) from the corner. A right angle with
        // radius 10 needs 10 m of each leg; if only 6 m are free, the bend tightens to radius 6.
        const float reach =
            std::min({radius * std::tan(halfTurn), room(back, i == 1), room(on, i == last - 1)});
        const int pieces = std::max(4, piecesOf(2 * reach, kSampleStep));
        for (int piece = 0; piece <= pieces; ++piece) {
            // A quadratic curve whose corner weighs this much is an arc of a circle.
            const float t = float(piece) / float(pieces), s = 1 - t;
            // Points are taken relative to the corner, so its own term is zero in the sum below
            // and appears only in the weights.
            const float weights = s * s + 2 * s * t * std::cos(halfTurn) + t * t;
            curve.push_back(corner + (s * s * normalized(back) + t * t * normalized(on)) * reach / weights);
        }
    }
    return CentreLine(curve, ends);
}

CentreLine CentreLine::banked(float degrees, float radius) const {
    CentreLine line = *this;
    for (Station& station : line.stations_) {
        // `at` reads this line and not the copy, so stations already banked do not affect later
        // ones.
        const float turn = radians(deltaAngle(at(station.distance - kBankEasing).heading(),
                                              at(station.distance + kBankEasing).heading()));
        const float toEnd = std::min(station.distance, length() - station.distance);
        // Near an open end the stretch being judged would run past the line. So there is no lean
        // within 20 m of the end, and the full lean from 60 m on.
        const float eased = isLoop() ? 1 : smoothStep(kBankEasing, 3 * kBankEasing, toEnd);
        // A bend of the given radius turns by 40 / radius radians over the 40 m judged, which
        // makes the factor 1. With 10 degrees at radius 50, a bend of radius 100 leans 5 degrees,
        // and tighter bends stay at 10.
        const float lean = radians(degrees) * clamp(turn * radius / (2 * kBankEasing), -1, 1) * eased;
        station.right = normalized(station.right - kUp * std::tan(lean));
    }
    return line;
}

// The directions stay, but the outside of a bend grows longer and the inside shorter. So the same
// distance on both lines need not mean the same place.
CentreLine CentreLine::shifted(float across, float up) const {
    CentreLine line = *this;
    for (Station& station : line.stations_)
        station.position = station.beside(across, up);
    line.measure();
    return line;
}

CentreLine CentreLine::part(float from, float to) const {
    std::vector<Station> stations;
    const int pieces = piecesOf(to - from, kSampleStep);
    // Both ends are included. On a loop `at` wraps, so a part may run across the start, as from 90
    // to 110 on a line of 100 m.
    for (int piece = 0; piece <= pieces; ++piece)
        stations.push_back(at(lerp(from, to, float(piece) / float(pieces))));
    return joining(std::move(stations));
}

CentreLine CentreLine::reversed() const {
    CentreLine line = *this;
    // Reads from this line while filling the copy from its back, so no station is overwritten
    // before it is read.
    std::ranges::transform(stations_, line.stations_.rbegin(), &Station::turnedRound);
    line.measure();
    return line;
}

Station CentreLine::at(float distance) const {
    if (isLoop())
        distance = wrap(distance, length());
    // Leaving the first and last station out of the search guarantees a neighbour on both sides,
    // even for distances beyond the ends. It needs at least two stations.
    const auto next = std::ranges::upper_bound(stations_.begin() + 1, stations_.end() - 1, distance, {},
                                               &Station::distance);
    return blend(next[-1], *next, inverseLerp(next[-1].distance, next->distance, distance));
}

// Height is ignored, so where a line crosses over itself either level may be found.
Station CentreLine::nearest(Vec3 point) const {
    const auto closest = std::ranges::min_element(stations_, {}, [&](const Station& station) {
        const Vec2 offset = onMap(station.position - point);
        return dot(offset, offset);
    });
    // Slides from the station to the point's foot on the line: a point half a metre ahead of the
    // station at 30 m gives 30.5 m.
    return at(closest->distance + dot(onMap(point - closest->position), onMap(closest->forward)));
}

std::vector<Station> CentreLine::stations(float maxStep) const {
    const float straight = std::cos(radians(kMaxTurnPerStep));
    std::vector<Station> picked{stations_.front()};
    for (std::size_t i = 1; i + 1 < stations_.size(); ++i) {
        const Station& next = stations_[i + 1];
        const Station& last = picked.back();
        const float tilt =
            std::max(std::abs(next.forward.y - last.forward.y), std::abs(next.right.y - last.right.y));
        // A station is kept when going on to the next one would break a limit. With stations 1.5 m
        // apart and a `maxStep` of 16, a straight line keeps the one at 15 m, because the next
        // lies at 16.5 m.
        if (next.distance - last.distance > maxStep || dot(next.forward, last.forward) < straight ||
            tilt > kMaxTiltPerStep)
            picked.push_back(stations_[i]);
    }
    picked.push_back(stations_.back());
    return picked;
}

std::vector<Station> CentreLine::every(float spacing) const {
    // The spacing is adjusted to fit: 10 m at 3 m gives three stations, at 1.67, 5 and 8.33 m. The
    // half step at either end makes the gap across a loop's join equal to the others. A line much
    // shorter than the spacing gives none.
    const int count = roundToInt(length() / spacing);
    std::vector<Station> spread;
    spread.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        spread.push_back(at(length() * (float(i) + 0.5f) / float(count)));
    return spread;
}

// Adds up the straight distances between neighbours. On a loop the last station thereby gets the
// length of the full round, although it stands where the first one does.
void CentreLine::measure() {
    stations_.front().distance = 0;
    for (std::size_t i = 1; i < stations_.size(); ++i)
        stations_[i].distance =
            stations_[i - 1].distance + distance(stations_[i - 1].position, stations_[i].position);
}

} // namespace kickstand
