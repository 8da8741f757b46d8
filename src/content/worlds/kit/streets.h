// A network of streets: data that traffic and ride modes can ask about, and the means to build it.
#pragma once

#include "content/worlds/kit/roads.h"

namespace kickstand {

struct Street {
    std::string name;
    CentreLine line;
    RoadStyle style;

    /// The middle of the outer right-hand lane, in the line's own direction or against it.
    CentreLine lane(bool forwards = true) const;
};

/// One way out of a junction.
struct JunctionArm {
    int street = 0;       ///< Index into the plan's streets.
    bool forwards = true; ///< Whether leaving the junction follows the street's own direction.
    Station mouth;        ///< Where the junction ends; it faces away, and its distance is the street's.
};

struct Junction {
    Vec3 position;
    std::vector<JunctionArm> arms; ///< Clockwise from above.
};

/// A length of street between two junctions, or up to a dead end.
struct Stretch {
    int street = 0;
    CentreLine line;
};

/// Streets and the junctions between them, which it finds wherever one crosses another or ends on it.
/// Keep junctions level, 30 m apart and no sharper than 45 degrees.
class StreetPlan {
public:
    explicit StreetPlan(std::vector<Street> streets);

    const std::vector<Street>& streets() const { return streets_; }
    const std::vector<Junction>& junctions() const { return junctions_; }
    const std::vector<Stretch>& stretches() const { return stretches_; }

    /// Faults if there is none of that name.
    const Street& street(std::string_view name) const;
    const Street& nearestStreet(Vec3 point) const;

    /// The way along the named streets in turn and round again, changing where they meet: a lap or a car's
    /// round. It keeps `across` metres right of the middle. Each must meet the next exactly once.
    CentreLine circuit(const std::vector<std::string_view>& names, float across = 0) const;

private:
    void addJunction(Vec3 position);
    void findStretches(int street);
    Vec3 meeting(const Street& one, const Street& other) const;

    std::vector<Street> streets_;
    std::vector<Junction> junctions_;
    std::vector<Stretch> stretches_;
};

/// Builds every stretch and junction, with rounded corners, and zebra crossings between pavements.
void addStreets(Scenery& scenery, const StreetPlan& plan);

} // namespace kickstand
