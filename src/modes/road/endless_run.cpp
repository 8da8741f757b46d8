/*
 * Adds up the distance ridden, stores it as the record when it is greater, and moves passed gates
 * ahead so that they come round again. Both behaviours wait a second in findparts() before their
 * update() does anything, and both look "mopo" up again when their bike is gone. The record is
 * saved from a timer, from outside callers and at the crash, all through keepRecord(), which stops
 * storing once the run has ended.
 */
#include "modes/road/endless_run.h"

#include "modes/road/road_generator.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "riding/bike_control.h"
#include "shared/keys.h"
#include "shared/scenes.h"

namespace kickstand {

namespace {

constexpr float kSetUpDelay = 1;
constexpr int kFullTrafficAfter = 5000;
constexpr float kSaveInterval = 1; ///< So that closing the game in mid-run keeps the record too.

constexpr float kGatePassedBy = 50;
constexpr float kGateLeap = 1199;
constexpr float kLongTrick = 500;

} // namespace

distanceCounter* distanceCounter::ofRun(World& world) {
    if (world.sceneIndex() != SceneIndex::EndlessRoad)
        return nullptr;
    return world.scene().tryFind("gameScenario").tryGet<distanceCounter>();
}

void distanceCounter::start() {
    record = prefs().getFloat(keys::endlessRecord);
    send("findparts");
    distancetext2record.get<Text>().setText(joined("Daily Record: ", roundToInt(record)));
    // In any other scene the timer is not started.
    if (ofRun(world()))
        repeat(kSaveInterval, kSaveInterval, [this] { keepRecord(); });
}

Operations distanceCounter::operations() const {
    static constexpr Operation table[] = {operation<&distanceCounter::findparts>("findparts"),
                                          operation<&distanceCounter::tarkastaenkka>("tarkastaenkka")};
    return table;
}

Sequence distanceCounter::findparts() {
    co_await wait(kSetUpDelay);
    rider = tryFind("mopo");
    if (rider)
        previousPosition = rider.position();
    ready = true;
}

void distanceCounter::update() {
    if (!ready)
        return;
    distancetext.get<Text>().setText(joined("Distance: ", passedDistance));
    // This is the length of the path, so weaving and riding back count as well.
    if (rider)
        cumulatedDistance += distance(rider.position(), previousPosition);
    else
        rider = tryFind("mopo"); // the way to a new bike was not ridden
    // Taken after the lookup too, so a new bike starts with no distance of its own to add.
    if (rider)
        previousPosition = rider.position();
    passedDistance = roundToInt(std::floor(cumulatedDistance));
    if (passedDistance > kFullTrafficAfter)
        gamescenario.get<roadGenerate>().traffic = 100;
}

void distanceCounter::tarkastaenkka() {
    if (ended_)
        return;
    // This has to come before ended_ is set, as keepRecord() does nothing afterwards.
    keepRecord();
    ended_ = true;
    if (const Object cloud = tryFind("cloud"))
        cloud.send("gotoleadernow4b"); // the day's ranking, with or without a new record
}

void distanceCounter::keepRecord() {
    // record keeps its value from the start of the scene, so past it each save overwrites the
    // last. That never lowers the stored value, since the distance only grows.
    if (!ended_ && record < float(passedDistance))
        prefs().setFloat(keys::endlessRecord, float(passedDistance));
}

Operations tarkastuspiste::operations() const {
    static constexpr Operation table[] = {operation<&tarkastuspiste::findparts>("findparts")};
    return table;
}

Sequence tarkastuspiste::findparts() {
    co_await wait(kSetUpDelay);
    ready = true;
}

void tarkastuspiste::update() {
    if (!ready)
        return;
    if (!mopo)
        mopo = tryFind("mopo");
    // The ride goes towards greater x. A gate at 100 stays until the bike is beyond 150, then
    // leaps to 1299, which makes this test hold again and so allows one leap for each pass.
    if (!mopo || object().position().x >= mopo.position().x - kGatePassedBy)
        return;
    const Object gate = object().parent();
    gate.setPosition(gate.position() + kRight * kGateLeap);
    const auto* bike = mopo.tryGet<BikeControl>();
    // Set at the leap only, so the child keeps this state until the gate is passed again. Without
    // a BikeControl it is hidden.
    gate.child(1).setActive(bike && (bike->mytime > kLongTrick || bike->suttauslaskuri2 > kLongTrick));
}

} // namespace kickstand
