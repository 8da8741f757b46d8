/*
 * Connects a behaviour to its world. Lookups, copies, scene changes and time go to the world or
 * its scene, while sequences, repeats and the life-cycle hooks go to the scene's Behaviours, with
 * this behaviour as the owner.
 */
#include "platform/core/behaviour.h"

#include "platform/core/scene.h"
#include "platform/world.h"

namespace kickstand {

// Reaching one of these four means that the class has no use for the moment, so it is not called again.

void Behaviour::fixedUpdate() {
    // An override that calls this base version is taken off the list too, so overrides must not
    // call it.
    world().scene().behaviours().excuse(*this, Moment::FixedUpdate);
}

void Behaviour::update() {
    world().scene().behaviours().excuse(*this, Moment::Update);
}

void Behaviour::lateUpdate() {
    world().scene().behaviours().excuse(*this, Moment::LateUpdate);
}

void Behaviour::onGui() {
    world().scene().behaviours().excuse(*this, Moment::Gui);
}

void Behaviour::run(Sequence sequence) {
    world().scene().behaviours().run(*this, std::move(sequence));
}

void Behaviour::repeat(float first, float interval, std::function<void()> operation) {
    world().scene().behaviours().repeat(*this, first, interval, std::move(operation));
}

Object Behaviour::find(std::string_view name) const {
    return world().scene().find(name);
}

Object Behaviour::tryFind(std::string_view name) const {
    return world().scene().tryFind(name);
}

std::vector<Object> Behaviour::findAll(std::string_view name) const {
    return world().scene().findAll(name);
}

std::vector<Object> Behaviour::findTagged(std::string_view tag) const {
    return world().scene().findTagged(tag);
}

Object Behaviour::instantiate(const Template& recipe, const Pose& pose) const {
    return world().scene().instantiate(recipe, pose);
}

Object Behaviour::instantiate(std::string_view templateName, const Pose& pose) const {
    return instantiate(world().content().findTemplate(templateName), pose);
}

int Behaviour::sceneIndex() const {
    return world().sceneIndex();
}

void Behaviour::loadScene(int index) const {
    world().loadScene(index);
}

void Behaviour::loadScene(std::string_view name) const {
    world().loadScene(name);
}

float Behaviour::deltaTime() const {
    return world().clock().deltaTime();
}

float Behaviour::levelTime() const {
    // Narrowed for the game's logic; the timers in Behaviours work with the clock's own value.
    return float(world().clock().levelTime());
}

void Behaviour::setTimeScale(float scale) const {
    world().clock().setTimeScale(scale);
}

Prefs& Behaviour::prefs() const {
    return world().prefs();
}

Random& Behaviour::random() const {
    return world().random();
}

Log& Behaviour::log() const {
    return world().log();
}

void Behaviour::onBirth() {
    // Runs through guard under the name "awake", the name by which a fault would be reported. The
    // virtual call reaches the derived class's version.
    world().scene().behaviours().guard(*this, "awake", [this] { awake(); });
}

void Behaviour::onDeath() {
    world().scene().behaviours().guard(*this, "onDestroy", [this] { onDestroy(); });
}

void Behaviour::onEnable() {
    // Before start has run this only queues the behaviour; afterwards it puts it back in the lists
    // of its moments.
    world().scene().behaviours().enlist(*this);
}

void Behaviour::onDisable() {
    // Takes the behaviour out of the per-frame lists only. Its timers stay, since they depend on
    // the owner's being alive and not on its being enabled.
    world().scene().behaviours().dismiss(*this);
}

} // namespace kickstand
