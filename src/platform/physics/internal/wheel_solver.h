#pragma once

#include "platform/physics/wheel_collider.h"

class btRigidBody;

namespace kickstand {

class Body;
class Simulation;

/// Works out, a step at a time, the impulses with which wheels carry, drive and steer their bodies.
class WheelSolver {
public:
    /// To be called when forces and gravity are in the velocities, and before contacts are solved.
    void solve(Simulation& simulation);

private:
    /// One direction in which the ground pushes a body at a wheel. Each pass replaces its impulse.
    struct Row {
        Vec3 direction;
        Vec3 lever;         ///< The moment of a unit impulse.
        Vec3 response;      ///< The change in angular velocity that a unit impulse makes.
        Vec3 push;          ///< The change in velocity that a unit impulse makes.
        float mobility = 0; ///< The change in contact speed that a unit impulse makes.
        float impulse = 0;
    };

    struct Motion {
        Vec3 velocity;
        Vec3 angularVelocity;

        /// The contact's speed along a row, without the row's own impulse.
        float freeSpeed(const Row& row) const;
        void setImpulse(Row& row, float impulse);
    };

    struct Contact {
        WheelCollider* wheel;
        float length; ///< From the anchor down to the hub of a wheel that just touches.
        float weight; ///< The impulse that carries the wheel's share of the body through a step.
        float rollingSpeed = 0;
        float freeSpin = 0; ///< The spin that the motor alone would give.
        Row spring, bump, side, forward;
    };

    static Rigidbody* bodyOf(WheelCollider& wheel);
    static Row makeRow(const btRigidBody& body, Vec3 point, Vec3 direction);
    static void carry(Contact& contact, Motion& motion);
    static void grip(Contact& contact, Motion& motion);

    void solveBody(Simulation& simulation, Rigidbody& body);
    void probe(Simulation& simulation, WheelCollider& wheel, const Body& owner, float weight);

    std::vector<WheelCollider*> waiting_;
    std::vector<WheelCollider*> wheels_; ///< Of the body in hand.
    std::vector<Contact> contacts_;
};

} // namespace kickstand
