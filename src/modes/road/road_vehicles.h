// The cars of the endless road, which roll on real wheels.
#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

class ParticleSystem;
class WheelCollider;

/// The first child of each wheel, if it has one, is its model.
struct AxleInfo {
    Ref<WheelCollider> leftWheel, rightWheel;
    bool motor = false; ///< Driven and braked.
    bool steering = false;

    void drive(float steerAngle, float motorTorque, float brakeTorque) const;
};

/// A traffic car: it drives from waypoint to waypoint of its lane, and goes when the rider is far away.
class vehicleScript : public Behaviour {
public:
    std::vector<AxleInfo> axleInfos;
    std::string nameWP_GO; ///< The name of its lane's waypoints.
    Object targetWP;
    int standardMotorPower = 300; ///< N·m on each driven wheel, as are the next three.
    int standardBrakePower = 1000;
    int motorPower = 0;
    int brakePower = 0;
    float maxSteeringAngle = 30;
    float steering = 0; ///< Degrees; positive to the right.
    Object playerDriver;
    bool ajaa = true; ///< "Drives": without it the car is left entirely to itself.

    void start() override;
    void fixedUpdate() override;

    /// Takes the nearest waypoint ahead. Where there is none, the car stops for good.
    void ScanForNextWP();

private:
    enum class Search { AllRound, Ahead };

    Object nearestWaypoint(Search search) const;
    float bearingOf(Object waypoint) const;
};

/// The player's car in the road demos.
class vehiclePlayerScript : public Behaviour {
public:
    /// The name of the material that raises no dust.
    static constexpr std::string_view kAsphalt = "road_asphalt_mat";

    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0;
    float maxSteeringAngle = 0;
    Ref<ParticleSystem> dustGenerator;

    void fixedUpdate() override;

private:
    void raiseDust();
};

} // namespace kickstand
