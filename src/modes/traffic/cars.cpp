/*
 * Moves the cars that surround the ride, each type in its own way: by navigation agent between
 * random targets, by an animation that is switched off when the bike is far, or by plain
 * translation with a jump back in front of the bike. Most wait a moment before they look for the
 * bike or move. Two further classes decide at run time which cars are there at all.
 */
#include "modes/traffic/cars.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/prefs/prefs.h"
#include "shared/children.h"
#include "shared/keys.h"

namespace kickstand {

namespace {

constexpr float kWheelTurn = 5; ///< Degrees a step.

constexpr float kArrivedWithin = 5; ///< Metres.
constexpr float kAnimatedWithin = 150;
constexpr float kComesBackAt = 350;

} // namespace

void autoa3::start() {
    agent = object().get<NavAgent>();
    agent->warp(object().position());
    agent->setDestination(kohde.position());
}

void autoa3::update() {
    if (distance(object().position(), kohde.position()) >= kArrivedWithin)
        return;
    // The draw may return the same target; the car is then still within kArrivedWithin, and the
    // next frame draws again.
    kohde = random().pick(kohteet);
    agent->setDestination(kohde.position());
}

void autoa3::fixedUpdate() {
    turnWheels(rengas, kWheelTurn);
}

Operations animcar::operations() const {
    static constexpr Operation table[] = {operation<&animcar::findparts>("findparts")};
    return table;
}

void animcar::start() {
    constexpr float kFirstCheck = 2, kCheckInterval = 3;
    // The first check comes at 2 seconds, after findparts has had its 0.7 to look for the bike.
    repeat(kFirstCheck, kCheckInterval, [this] { checkifgo(); });
    animator = object().get<Animator>();
    animator->play(0, animationstartposition);
    send("findparts");
}

Sequence animcar::findparts() {
    co_await wait(0.7f);
    mopo = tryFind("mopo");
}

void animcar::checkifgo() {
    if (!object().activeInHierarchy())
        return;
    if (mopo)
        distancee = distance(object().position(), mopo.position());
    else
        send("findparts");
    isgoing = distancee < kAnimatedWithin;
    animator->setEnabled(isgoing);
}

void animcar::fixedUpdate() {
    // Beyond the animated range the car stands far off, where its hubcaps are not drawn.
    if (animator && !animator->enabled())
        return;
    turnWheels(wheelsOf(object()), -kWheelTurn);
}

Operations car::operations() const {
    static constexpr Operation table[] = {operation<&car::findparts>("findparts")};
    return table;
}

Sequence car::findparts() {
    co_await wait(1);
    ready = true;
}

void car::update() {
    constexpr float kPassedBy = 20; // metres
    constexpr float kSpeed = 25;    // m/s
    if (!ready)
        return;
    const Vec3 position = object().position();
    // Once the bike is more than 20 metres past, the car is put 350 ahead of it: with the bike at
    // x 500 and the car at 479, the car goes to 850. Its y and z stay, which keeps it in its lane.
    if (const Object mopo = tryFind("mopo"); mopo && mopo.position().x > position.x + kPassedBy)
        object().setPosition({mopo.position().x + kComesBackAt, position.y, position.z});
    object().translate(kRight * (kSpeed * deltaTime()));
}

Operations car2::operations() const {
    static constexpr Operation table[] = {operation<&car2::findparts>("findparts")};
    return table;
}

void car2::start() {
    send("findparts");
    repeat(3, 1, [this] { Updateposition(); });
}

Sequence car2::findparts() {
    co_await wait(3);
    ready = true;
}

void car2::Updateposition() {
    constexpr float kPassedBy = 50; // metres
    const Vec3 position = object().position();
    // The counterpart of car::update for a bike that rides towards lower x: with the bike at 100
    // and the car at 151, the car goes to -250.
    if (const Object mopo = tryFind("mopo"); mopo && mopo.position().x < position.x - kPassedBy)
        object().setPosition({mopo.position().x - kComesBackAt, position.y, position.z});
}

void car2::fixedUpdate() {
    constexpr float kStride = -0.4f; // metres a step
    if (!ready)
        return;
    // A fixed stride without deltaTime, so the speed depends on the length of the physics step.
    object().translate(kRight * kStride);
    turnWheels(wheelsOf(object().child(0)), -kWheelTurn);
}

void autonpoistaja::start() {
    log().info("tag");
    if (prefs().getInt(keys::denseTraffic) != 0)
        return;
    log().info("tag2");
    for (int number = 1; number <= kRemovableCars; ++number) {
        const Object removable = tryFind(joined("poista", number));
        // The cars must be numbered from 1 without a gap, since the first missing number ends the
        // removal.
        if (!removable)
            return;
        removable.destroy();
    }
}

void randomautot::checknow() {
    constexpr int kVariants = 3;
    // Qualified because the member random hides the inherited function. The draw is 0, 1 or 2, so
    // the object needs three children to choose from.
    random = Behaviour::random().integer(0, kVariants);
    showOnlyChild(object(), random, 0, kVariants - 1);
}

} // namespace kickstand
