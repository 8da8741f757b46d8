#pragma once

#include "platform/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <optional>

namespace kickstand {

/// A joint as the simulation holds it. Like a shape, it takes hold lazily and lets go at once.
class Link {
public:
    Link(Joint& joint, const JointSettings& settings) : joint_(joint), settings_(settings) {}

    static Link& of(Joint& joint) { return *joint.link_; }

    /// Takes the present pose, the first time, as the one that the limits count from.
    void rememberRestPose();

    /// Takes hold if the joint is live and its own body is simulated.
    void refresh();

    /// Lets go, and asks for a `refresh` before the next step.
    void withdraw();

    /// Draws the body back to its anchor if the step has left the joint visibly open, as it does when one
    /// limb is stopped by an obstacle and the rest fly on. A limb that has got through a surface is brought
    /// back to this side.
    void closeGap();

private:
    Joint& joint_;
    JointSettings settings_;
    std::optional<Quat> restRotation_; ///< In the space of the body above, or of the world.
    std::unique_ptr<btTypedConstraint> constraint_;
    Vec3 upperAnchor_, ownAnchor_; ///< In Bullet's frames of the two bodies.
};

} // namespace kickstand
