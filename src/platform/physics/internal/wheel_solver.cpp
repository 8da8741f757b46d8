#include "platform/physics/internal/wheel_solver.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/simulation.h"

#include <algorithm>

namespace kickstand {

namespace {

constexpr int kPasses = 8;
constexpr float kRayLift = 0.4f; ///< The ray starts this far above the anchor, to find ground sunk into.
constexpr float kSteepestGround = 0.3f; ///< The least cosine between the ground's normal and the wheel's up.
constexpr float kMaxLoad = 3;           ///< Times the load at rest.
constexpr float kBumpRecovery = 0.2f;   ///< The share of an overrun of the travel that a step takes back.
constexpr float kMaxBumpSpeed = 1;
constexpr float kLeastSlipSpeed = 1; ///< Slip is measured against at least this speed.

float spinInertia(const WheelColliderSettings& wheel) {
    return wheel.mass * wheel.radius * wheel.radius / 2;
}

float slipSpeed(float rollingSpeed) {
    return std::max(std::abs(rollingSpeed), kLeastSlipSpeed);
}

float brakeImpulse(const WheelCollider& wheel) {
    return std::max(wheel.brakeTorque, 0.0f) * kStepTime;
}

/// What a tyre can do along one axis under a load.
struct Grip {
    Grip(const FrictionCurve& curve, float slip, float rollingSpeed, float load) {
        const float fade = inverseLerp(curve.extremumSlip, curve.asymptoteSlip, std::abs(slip));
        const float peak = load * curve.stiffness * curve.extremumValue;
        limit = load * curve.stiffness * lerp(curve.extremumValue, curve.asymptoteValue, fade);
        compliance = peak > 0 ? curve.extremumSlip * std::abs(rollingSpeed) / peak : 0;
    }

    /// The impulse that takes out `speed`, as far as the tyre allows.
    float against(float speed, float mobility) const {
        return mobility + compliance > 0 ? clamp(-speed / (mobility + compliance), -limit, limit) : 0;
    }

    float limit;

    /// The curve's rising part, as softness. It vanishes at rest, so that a parked wheel holds on a slope.
    float compliance;
};

} // namespace

float WheelSolver::Motion::freeSpeed(const Row& row) const {
    return dot(velocity, row.direction) + dot(angularVelocity, row.lever) - row.impulse * row.mobility;
}

void WheelSolver::Motion::setImpulse(Row& row, float impulse) {
    const float change = impulse - std::exchange(row.impulse, impulse);
    velocity += row.push * change;
    angularVelocity += row.response * change;
}

void WheelSolver::solve(Simulation& simulation) {
    waiting_ = simulation.wheels;
    while (!waiting_.empty()) {
        Rigidbody* body = bodyOf(*waiting_.front());
        wheels_.clear();
        std::erase_if(waiting_, [&](WheelCollider* wheel) {
            if (bodyOf(*wheel) == body)
                wheels_.push_back(wheel);
            return bodyOf(*wheel) == body;
        });
        if (body && Body::of(*body).isSimulated())
            solveBody(simulation, *body);
    }
}

Rigidbody* WheelSolver::bodyOf(WheelCollider& wheel) {
    if (!wheel.body_)
        if (const Body* body = Body::nearest(wheel.object()))
            wheel.body_ = body->component();
    return wheel.body_.tryGet();
}

void WheelSolver::solveBody(Simulation& simulation, Rigidbody& body) {
    const float weight = body.mass() / float(wheels_.size()) * length(kGravity) * kStepTime;
    contacts_.clear();
    for (WheelCollider* wheel : wheels_)
        probe(simulation, *wheel, Body::of(body), weight);

    Motion motion{body.velocity(), body.angularVelocity()};
    for (Contact& contact : contacts_)
        if (const WheelCollider& wheel = *contact.wheel;
            wheel.hit_) { // the last answer is a good first guess
            motion.setImpulse(contact.side, wheel.impulse_.x);
            motion.setImpulse(contact.spring, wheel.impulse_.y);
            motion.setImpulse(contact.forward, wheel.impulse_.z);
        }
    for (int pass = 0; pass < kPasses; ++pass)
        for (Contact& contact : contacts_) {
            carry(contact, motion);
            if (contact.wheel->hit_)
                grip(contact, motion);
        }
    body.setVelocity(motion.velocity);
    body.setAngularVelocity(motion.angularVelocity);
    for (const Contact& contact : contacts_)
        contact.wheel->impulse_ = {contact.side.impulse, contact.spring.impulse, contact.forward.impulse};

    // A driven wheel is held to the slip at which it grips best, or an engine would race away through its
    // gears.
    for (const Contact& contact : contacts_)
        if (WheelCollider& wheel = *contact.wheel; wheel.hit_ && wheel.motorTorque > 0) {
            const float overrun =
                wheel.settings.forwardFriction.extremumSlip * slipSpeed(contact.rollingSpeed);
            wheel.spin_ = std::min(wheel.spin_, (contact.rollingSpeed + overrun) / wheel.settings.radius);
        }
    for (WheelCollider* wheel : wheels_) {
        wheel->spin_ = clamp(wheel->spin_, -wheel->settings.maxSpin, wheel->settings.maxSpin);
        wheel->spinAngle_ = wrap(wheel->spinAngle_ + degrees(wheel->spin_ * kStepTime), 360);
    }
}

void WheelSolver::probe(Simulation& simulation, WheelCollider& wheel, const Body& owner, float weight) {
    const btRigidBody& body = owner.bullet();
    const WheelColliderSettings& settings = wheel.settings;
    const float inertia = spinInertia(settings);
    const float lastSpin = wheel.spin_;
    const float freeSpin = (lastSpin + wheel.motorTorque * kStepTime / inertia) /
                           (1 + settings.spinDamping * kStepTime / inertia);
    wheel.spin_ = moveTowards(freeSpin, 0, brakeImpulse(wheel) / inertia);
    wheel.extension_ = settings.suspensionDistance;
    wheel.hit_.reset();

    // The ray also covers this step's fall, so that the bump stop catches a hard landing in time.
    const Pose anchor = wheel.object().pose();
    const Vec3 up = anchor.rotation * kUp;
    const float fall = std::max(-dot(fromBullet(body.getLinearVelocity()), up), 0.0f) * kStepTime;
    const float reach = kRayLift + settings.suspensionDistance + settings.radius + fall;
    const auto ground =
        simulation.raycast({anchor.position + up * kRayLift, -up}, reach, ~(1u << kSinkLayer), Hits::Ground);
    if (!ground || dot(ground->normal, up) < kSteepestGround)
        return;

    Contact& contact = contacts_.emplace_back(
        Contact{.wheel = &wheel, .length = ground->distance - kRayLift - settings.radius, .weight = weight});
    contact.spring = contact.bump = makeRow(body, ground->point, ground->normal);
    if (contact.length > settings.suspensionDistance)
        return;

    const Vec3 axle = anchor.rotation * euler(0, wheel.steerAngle, 0) * kRight;
    contact.forward = makeRow(body, ground->point, normalized(cross(axle, ground->normal)));
    contact.side = makeRow(body, ground->point, cross(ground->normal, contact.forward.direction));
    const Vec3 sliding = owner.approachVelocityAt(ground->point);
    contact.rollingSpeed = dot(sliding, contact.forward.direction);
    contact.freeSpin = freeSpin;

    const float reference = slipSpeed(contact.rollingSpeed);
    wheel.extension_ = contact.length;
    wheel.hit_ = {.ground = ground->object,
                  .point = ground->point,
                  .normal = ground->normal,
                  .forwardSlip = (lastSpin * settings.radius - contact.rollingSpeed) / reference,
                  .sidewaysSlip = dot(sliding, contact.side.direction) / reference};
}

WheelSolver::Row WheelSolver::makeRow(const btRigidBody& body, Vec3 point, Vec3 direction) {
    Row row{.direction = direction};
    row.lever = cross(point - fromBullet(body.getCenterOfMassPosition()), direction);
    row.response = fromBullet(body.getInvInertiaTensorWorld() * toBullet(row.lever));
    row.push = direction * fromBullet(body.getLinearFactor()) * body.getInvMass();
    row.mobility = dot(row.push, direction) + dot(row.response, row.lever);
    return row;
}

void WheelSolver::carry(Contact& contact, Motion& motion) {
    const WheelColliderSettings& settings = contact.wheel->settings;
    if (contact.wheel->hit_) {
        // Implicit in the damper and in the spring's own change over the step, so that no stiffness is too
        // much.
        const auto& [spring, damper, target] = settings.suspension;
        const float compression = settings.suspensionDistance * (1 - target) - std::max(contact.length, 0.0f);
        const float damping = (damper + spring * kStepTime) * kStepTime;
        const float push =
            contact.weight + spring * compression * kStepTime - damping * motion.freeSpeed(contact.spring);
        motion.setImpulse(contact.spring, std::max(push / (1 + damping * contact.spring.mobility), 0.0f));
    }

    const float closing = -contact.length / kStepTime;
    const float leastSpeed = contact.length >= 0 ? closing : std::min(kBumpRecovery * closing, kMaxBumpSpeed);
    if (Row& bump = contact.bump; bump.mobility > 0)
        motion.setImpulse(bump, std::max((leastSpeed - motion.freeSpeed(bump)) / bump.mobility, 0.0f));
}

void WheelSolver::grip(Contact& contact, Motion& motion) {
    WheelCollider& wheel = *contact.wheel;
    const WheelColliderSettings& settings = wheel.settings;
    const float load = std::min(contact.spring.impulse + contact.bump.impulse, kMaxLoad * contact.weight);

    const Grip across(settings.sidewaysFriction, wheel.hit_->sidewaysSlip, contact.rollingSpeed, load);
    motion.setImpulse(contact.side, across.against(motion.freeSpeed(contact.side), contact.side.mobility));

    // First see whether the brake can hold the wheel still; if not, it drags and the tyre turns the wheel.
    const Grip along(settings.forwardFriction, wheel.hit_->forwardSlip, contact.rollingSpeed, load);
    const float radius = settings.radius, inertia = spinInertia(settings);
    const float speed = motion.freeSpeed(contact.forward);
    float impulse = along.against(speed, contact.forward.mobility);
    const float toHold = inertia * contact.freeSpin - radius * impulse;
    wheel.spin_ = 0;
    if (std::abs(toHold) > brakeImpulse(wheel)) {
        const float braked = contact.freeSpin - std::copysign(brakeImpulse(wheel), toHold) / inertia;
        impulse =
            along.against(speed - braked * radius, contact.forward.mobility + radius * radius / inertia);
        wheel.spin_ = braked - radius * impulse / inertia;
    }
    motion.setImpulse(contact.forward, impulse);
}

} // namespace kickstand
