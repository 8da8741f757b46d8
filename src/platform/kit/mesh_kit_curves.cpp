// The outlines and paths that shapes are drawn along.
#include "platform/kit/mesh_kit.h"

namespace kickstand {
namespace {

/// Catmull-Rom, with each end carried straight on.
template <class Point>
std::vector<Point> curveThrough(const std::vector<Point>& points, int steps) {
    // With fewer than two points there is no segment to bend, so they come back unchanged.
    if (points.size() < 2)
        return points;
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i], to = points[i + 1];
        // The tangent at an inner point is half the step between its two neighbours, so adjoining
        // segments share it and meet without a kink. An end has one neighbour, and uses the
        // segment itself.
        const Point leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
        const Point arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps), rest = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) +
                            (leaving * rest - arriving * t) * (t * rest));
        }
    }
    // Every segment stops short of its own end, where the next one starts, so the last point is
    // added here. Three points at 4 steps give 2 * 4 + 1 = 9.
    curve.push_back(points.back());
    return curve;
}

template <class Point>
void addBend(std::vector<Point>& points, Point before, Point corner, Point after, float reach, int steps) {
    // A little short of half way, so that the bends at both ends of a run never meet in one point.
    const auto towards = [&](Point end) {
        // A reach of 1 on a run of 10 starts the bend a tenth of the way along; a reach of 6 would
        // be 0.6 and is held to 0.48.
        return corner + (end - corner) * glm::min(reach / distance(end, corner), 0.48f);
    };
    const Point from = towards(before), to = towards(after);
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        // Mixing the two mixes gives a quadratic curve that touches both runs and passes inside
        // the corner: at t = 0.5 it is a quarter `from`, half `corner` and a quarter `to`.
        points.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
}

} // namespace

Path spline(const Path& points, int steps) {
    return curveThrough(points, steps);
}

// The path is open, so its two ends stay where they are and only the corners between them are
// bent. `points` must not be empty.
Path roundCorners(const Path& points, float reach, int steps) {
    Path path{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        addBend(path, points[i - 1], points[i], points[i + 1], reach, steps);
    path.push_back(points.back());
    return path;
}

Outline roundOutline(const Outline& corners, float reach, int steps) {
    Outline outline;
    const std::size_t count = corners.size();
    // The outline is closed, so neighbours wrap round. Adding `count` before taking 1 keeps the
    // unsigned index from going below zero: corner 0 of 4 has (0 + 4 - 1) % 4 = 3 before it.
    for (std::size_t i = 0; i < count; ++i)
        addBend(outline, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], reach,
                steps);
    return outline;
}

Outline ellipse(Vec2 radii, int points, float squareness) {
    const auto swell = [squareness](float value) {
        // A squareness of 2 leaves the sine and cosine as they are; 4 takes their root, which
        // moves 0.71 out to 0.84, towards a rectangle. The power is taken of the size alone, as a
        // negative base would give NaN. Rounding residue near zero is cut off first, because a
        // small exponent would magnify it.
        return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), 2 / squareness), value);
    };
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * kPi * float(i) / float(points);
        outline.push_back(radii * Vec2(swell(std::cos(angle)), swell(std::sin(angle))));
    }
    return outline;
}

Path placed(const Outline& outline, const Pose& pose) {
    Path path;
    for (const Vec2& point : outline)
        path.push_back(pose.position + pose.rotation * Vec3(point, 0));
    return path;
}

} // namespace kickstand
