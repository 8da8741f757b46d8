/*
 * Lets callers read and change a Body through its component. Setters store into the body's
 * settings and, where more depends on the value, have the Body or Bullet act on it. Forces and
 * torques add up in the Body, while velocities and impulses change the Bullet body at once.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/convert.h"
#include "platform/physics/internal/simulation.h"

namespace kickstand {

namespace {

/// Frames go on during a pause, and what they add must not pile up for the step after it.
bool takesForces(Body& body) {
    return body.isSimulated() && body.component().world().clock().timeScale() > 0;
}

} // namespace

Rigidbody::Rigidbody(const RigidbodySettings& settings) : body_(std::make_unique<Body>(*this, settings)) {}

Rigidbody::~Rigidbody() = default;

float Rigidbody::mass() const {
    return body_->settings.mass;
}

void Rigidbody::setMass(float mass) {
    RigidbodySettings& settings = body_->settings;
    if (mass == settings.mass)
        return;
    // A given inertia grows in proportion, so going from mass 2 to 6 triples it. This needs the
    // old mass, and so comes before the new one is stored.
    if (settings.inertia)
        *settings.inertia *= mass / settings.mass;
    settings.mass = mass;
    body_->applyMass();
}

float Rigidbody::drag() const {
    return body_->settings.drag;
}

void Rigidbody::setDrag(float drag) {
    body_->settings.drag = drag;
}

float Rigidbody::angularDrag() const {
    return body_->settings.angularDrag;
}

void Rigidbody::setAngularDrag(float drag) {
    body_->settings.angularDrag = drag;
}

void Rigidbody::setUseGravity(bool useGravity) {
    // A sleeping body would not respond to the change until something woke it.
    if (useGravity != std::exchange(body_->settings.useGravity, useGravity))
        body_->bullet().activate();
}

Freeze Rigidbody::constraints() const {
    return body_->settings.constraints;
}

void Rigidbody::setConstraints(Freeze constraints) {
    if (constraints != std::exchange(body_->settings.constraints, constraints))
        body_->applyMass();
}

Vec3 Rigidbody::centreOfMass() const {
    return body_->centreOfMass();
}

void Rigidbody::setCentreOfMass(Vec3 localPoint) {
    body_->settings.centreOfMass = localPoint;
    body_->moveCentreOfMass(localPoint);
}

bool Rigidbody::isKinematic() const {
    return body_->settings.kinematic;
}

void Rigidbody::setKinematic(bool kinematic) {
    // The new value is stored before settle() runs. A body that is not live only keeps it, and
    // onEnable() settles it later.
    if (kinematic != std::exchange(body_->settings.kinematic, kinematic) && isLive())
        body_->settle();
}

Vec3 Rigidbody::velocity() const {
    return fromBullet(body_->bullet().getLinearVelocity());
}

void Rigidbody::setVelocity(Vec3 velocity) {
    body_->bullet().setLinearVelocity(toBullet(velocity));
    // Setting a velocity does not wake a Bullet body by itself, and a sleeping one would stay put.
    body_->bullet().activate();
}

Vec3 Rigidbody::angularVelocity() const {
    return fromBullet(body_->bullet().getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    body_->bullet().setAngularVelocity(toBullet(velocity));
    body_->bullet().activate();
}

void Rigidbody::stop() {
    setVelocity({});
    setAngularVelocity({});
}

void Rigidbody::addForce(Vec3 force) {
    // A force that arrives while the body is not simulated or time stands still is dropped, not
    // kept for later.
    if (takesForces(*body_)) {
        body_->force += force;
        body_->bullet().activate();
    }
}

void Rigidbody::addTorque(Vec3 torque) {
    if (takesForces(*body_)) {
        body_->torque += torque;
        body_->bullet().activate();
    }
}

void Rigidbody::addImpulse(Vec3 impulse) {
    // An impulse of 10 on a mass of 5 adds 2 to the velocity. Unlike addForce(), this also works
    // while time stands still.
    if (!isKinematic())
        setVelocity(velocity() + impulse / mass());
}

void Rigidbody::moveRotation(Quat rotation) {
    // A body that is not simulated is turned through its object's transform, about the object's
    // origin and not the body's centre.
    if (body_->isSimulated())
        body_->turnAboutCentre(rotation);
    else
        object().setRotation(rotation);
}

void Rigidbody::onEnable() {
    body_->settle();
}

void Rigidbody::onDisable() {
    body_->settle();
}

void Rigidbody::onMoved() {
    body_->markMoved();
}

void Rigidbody::onReparented() {
    // The simulation as a whole is told, since a move in the hierarchy can also change which body
    // is the nearest one above other objects.
    simulationOf(world()).markNestingChanged();
}

} // namespace kickstand
