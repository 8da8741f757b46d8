// What keeps a road that never ends believable: nobody sees its ends, and nobody rides off them.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class Route;
class roadGenerate;

/// The middle of a tile's road, in the tile's own space.
class RoadStretch : public Component {
public:
    static constexpr std::string_view kTag = "road stretch";

    explicit RoadStretch(std::vector<Vec3> middle) : middle(std::move(middle)) {}

    std::vector<Vec3> middle;
};

/// Follows the tiles as they come and go, with the route and with a closure at each end that a rider can
/// reach.
class RoadKeeper : public Behaviour {
public:
    Ref<roadGenerate> generator;
    Ref<Route> route;
    float speedLimit = 0; ///< Of the route.
    Object closureBehind;
    Object closureAhead; ///< Active once the generator has lost its newest tile, and so lays no more.

    /// Makes and drops one of everything that the generator lays, so that no frame of the ride has to bake
    /// it.
    void start() override;
    void lateUpdate() override;

private:
    Object oldest_, newest_;
};

/// Keeps its camera from seeing further than `sight` metres, whatever the graphics level.
class Mist : public Behaviour {
public:
    explicit Mist(float sight) : sight_(sight) {}

    void lateUpdate() override;

private:
    float sight_;
};

/// Turns the new bike to face +z. It must come after "bikespawn" in the scene.
class StartAlongRoad : public Behaviour {
public:
    void start() override { find("mopo").setEulerAngles({}); }
};

} // namespace kickstand
