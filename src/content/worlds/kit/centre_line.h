#pragma once

#include "platform/kit/mesh_kit.h"

namespace kickstand {

/// A place on the map is a `Vec2` of world x and z.
inline Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 atHeight(Vec2 place, float y = 0) {
    return {place.x, y, place.y};
}

/// The yaw, in degrees, of something that looks along `direction`.
inline float headingOf(Vec3 direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

/// A point of a centre line, with the directions of travel there.
struct Station {
    Vec3 position;
    Vec3 forward = kForward;
    Vec3 right = kRight; ///< Tilted where the line is banked.
    float distance = 0;  ///< Metres from the start of the line.

    /// `across` metres to the right and `up` metres higher.
    Vec3 beside(float across, float up = 0) const { return position + right * across + kUp * up; }
    float heading() const { return headingOf(forward); }
    Pose pose() const { return {position, lookRotation(forward, cross(forward, right))}; }
    Station turnedRound() const { return {position, -forward, -right, distance}; }
};

enum class Ends { Open, Joined };

/// A line through the world, measured in metres: the middle of a road, a fence, the way a car drives.
class CentreLine {
public:
    CentreLine() = default;

    /// Straight from point to point. Joined ends make a loop; do not repeat the first point.
    explicit CentreLine(const Path& points, Ends ends = Ends::Open);

    /// Through exactly these stations, with their directions as they are.
    static CentreLine joining(std::vector<Station> stations);

    /// A smooth curve through every point.
    static CentreLine through(const Path& points, Ends ends = Ends::Open);

    /// Straights joined by bends of about `radius`, or tighter where the straights are too short for it.
    static CentreLine withBends(const Path& corners, float radius, Ends ends = Ends::Open);

    /// Leans into its bends: by `degrees` in those of `radius` or tighter, and less in wider ones.
    CentreLine banked(float degrees, float radius) const;

    /// The parallel line `across` metres to the right.
    CentreLine shifted(float across, float up = 0) const;
    CentreLine part(float from, float to) const;
    CentreLine reversed() const;

    float length() const { return stations_.back().distance; }
    bool isLoop() const { return ends_ == Ends::Joined; }

    /// A distance beyond the ends goes on round a loop, and stops at the end of an open line.
    Station at(float distance) const;

    /// The closest station on the map, whatever its height. It searches the whole line.
    Station nearest(Vec3 point) const;

    /// Enough stations to draw the line by, both ends included: `maxStep` apart at most, and closer in bends.
    std::vector<Station> stations(float maxStep) const;

    /// Evenly spread stations about `spacing` apart, half a space from each end: for lamps, trees, posts.
    std::vector<Station> every(float spacing) const;

private:
    /// Works out the stations' distances from their positions.
    void measure();

    std::vector<Station> stations_; ///< A loop ends with its first station again.
    Ends ends_ = Ends::Open;
};

} // namespace kickstand
