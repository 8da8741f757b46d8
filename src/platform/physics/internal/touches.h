#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Behaviours;
class ColliderShape;
class Simulation;

/// Remembers who touches whom, and tells the behaviours what has changed since the step before.
class Touches {
public:
    /// Notes the solid contacts of the solve that has just run, and the bodies that are in triggers.
    void gather(Simulation& simulation);
    void deliver(Behaviours& behaviours);
    void clear();

private:
    struct Party {
        explicit Party(const ColliderShape& shape);

        Object collider;
        Object body; ///< Empty for a static collider, and when it is the collider's own object.
    };

    struct Touch {
        std::pair<int, int> key; ///< One for each pair of bodies, however many of their colliders touch.
        Party first, second;
        Collision collision; ///< As `first` meets it.
    };

    /// Sorted by key.
    struct Record {
        std::vector<Touch> now, before;

        void begin();
        void end();
    };

    static bool holds(const std::vector<Touch>& touches, std::pair<int, int> key);

    void gatherContacts(Simulation& simulation);
    void gatherOverlaps(Simulation& simulation, const ColliderShape& visitor);

    Record contacts_;
    Record overlaps_;
};

} // namespace kickstand
