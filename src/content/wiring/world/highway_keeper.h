// What keeps the highway going however far it is ridden: the road is laid ahead of the rider, and the
// traffic stays within reach.
#pragma once

#include "platform/core/behaviour.h"

#include <deque>

namespace kickstand {

class Route;

/// Lays stretches end to end along +x, and moves each that the rider has left behind to the front of the
/// belt, taking a different kind of country there whenever it can. It keeps the three spawn points on the
/// stretch being ridden, so that a restart sets the bike down where the run ended, and the autopilot's route
/// ahead of the rider. "spawnplace", where the reset zone brings a bike, goes with them. A stretch that moves
/// on draws anew what stands beside its road.
class StretchBelt : public Behaviour {
public:
    float length = 0;              ///< Of every stretch.
    std::vector<Object> stretches; ///< Below this object; `laid` of them lie on the road at a time.
    int laid = 5;
    float spawnLane = 0; ///< z of the spawn points.
    Ref<Route> route;
    float routeLane = 0;
    float speedLimit = 0; ///< Of the route, which has wheelies all the way.

    void start() override;
    void update() override;

private:
    void layAround(float x);
    void layAhead();
    void followRider(float x);

    std::deque<Object> belt_;
    float ridden_ = -1; ///< The start of the stretch that the spawn points and the route were set for.
};

/// Brings back the highway's cars that have fallen out of the rider's reach, ahead of the rider or, for one
/// that the rider cannot catch, behind, and clears the lanes for a new bike.
class HighwayTraffic : public Behaviour {
public:
    struct Car {
        Object car;
        float heading = 1; ///< +1 along +x, -1 oncoming.
    };

    std::vector<Car> cars;

    void start() override;

private:
    void check();
    void bringBack(Car& car, float riderX, bool ahead);
    bool isClear(const Car& car, float x) const;

    Object bike_;
};

} // namespace kickstand
