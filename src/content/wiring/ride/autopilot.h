#pragma once

#include "platform/core/component.h"

#include <limits>

namespace kickstand {

class Scene;

struct RoutePoint {
    Vec3 position;

    // For the stretch from here to the next point.
    float speedLimit = std::numeric_limits<float>::infinity(); ///< As the speedometer shows it.
    bool wheelie = false;
};

struct RouteSettings {
    std::vector<RoutePoint> points; ///< At least two. A corner is cut by up to about five metres.
    bool looped = false;            ///< An open route ends in a stop.
    float room = 0; ///< Metres that a bike may swerve to either side, round cars and loose obstacles.
};

/// A way through a scene that a bike can ride, on the object "Route".
class Route : public Component, public RouteSettings {
public:
    explicit Route(RouteSettings settings) : RouteSettings(std::move(settings)) {}

    int legCount() const { return int(points.size()) - (looped ? 0 : 1); }

    /// Indices go round a looped route, and stop at the ends of an open one.
    const RoutePoint& point(int index) const;

    /// For a road that changes as it is ridden.
    void replace(std::vector<RoutePoint> newPoints);
    int revision() const { return revision_; }

private:
    int revision_ = 0;
};

Route& addRoute(Scene& scene, RouteSettings settings);

/// Rides the player's bike along the scene's route with nothing but tilt and the keys of the on-screen
/// buttons. It joins the route at the nearest stretch that runs its way, and lets go of everything when it
/// ends.
class Autopilot {
public:
    explicit Autopilot(World& world) : world_(world) {}
    Autopilot(const Autopilot&) = delete;
    ~Autopilot() { work({}); }

    /// To be called before each frame. Faults in a scene without a route.
    void steer();

private:
    struct Controls {
        float tilt = 0;
        bool throttle = false, brake = false, leanBack = false;
    };

    struct Hazard;

    void join(const Route& route, Object bike);
    void passPoints(const Route& route, Vec3 position);
    Vec3 pointAhead(const Route& route, Vec3 position, float reach) const;
    float safeSpeed(const Route& route, Vec3 position) const;
    std::vector<Hazard> hazardsAhead(const Route& route, Vec3 position) const;
    bool swerve(const Route& route, Vec3 position, float speed);
    void work(const Controls& controls);

    World& world_;
    Object bike_;
    Vec3 lastPosition_;
    int leg_ = 0; ///< The index of the point behind the bike.
    int revision_ = 0;
    float across_ = 0; ///< How far right of the route it means to ride.
    Controls held_;
};

} // namespace kickstand
