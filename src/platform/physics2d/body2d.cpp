/*
 * Setters store their value and mark the flat world stale, so the simulation sees a change only
 * when the next solve() rebuilds it. Enabling and disabling also edit the component list that the
 * rebuild reads.
 */
#include "platform/physics2d/body2d.h"

#include "platform/physics2d/physics2d.h"
#include "platform/world.h"

namespace kickstand {

void Component2D::changed() {
    world().physics2d().stale_ = true;
}

void Component2D::onEnable() {
    world().physics2d().components_.add(*this);
    changed();
}

void Component2D::onDisable() {
    world().physics2d().components_.remove(*this);
    changed();
}

void Body2D::setMass(float mass) {
    settings_.mass = mass;
    changed();
}

void Body2D::setGravityScale(float scale) {
    settings_.gravityScale = scale;
    changed();
}

void Body2D::setKinematic(bool kinematic) {
    settings_.kinematic = kinematic;
    changed();
}

void BoxCollider2D::setTrigger(bool trigger) {
    settings_.trigger = trigger;
    changed();
}

} // namespace kickstand
