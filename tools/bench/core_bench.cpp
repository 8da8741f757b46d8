/*
 * Measures two costs of the core that should not grow with the number of objects: finding one by
 * name, and running a frame in which nothing happens. Each measurement fills a fresh world, then
 * keeps the best of several tries.
 */
#include "bench.h"
#include "platform/core/scene.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand::bench {

namespace {

constexpr int kTries = 9;

void addIdleObjects(World& world, int count) {
    for (int i = 0; i < count; ++i)
        world.scene().create(joined("object", i)).add<Behaviour>();
    // One frame runs before any timing, so the first frame after creation is not measured.
    world.frame();
}

double nanosecondsPerLookUp(int objects) {
    constexpr int kNames = 100, kRounds = 1000;
    World world({});
    addIdleObjects(world, objects);
    std::vector<std::string> names;
    names.reserve(kNames);
    // Spreads the names over the whole range: among 20,000 objects they are object0, object200 and
    // so on up to object19800.
    for (int i = 0; i < kNames; ++i)
        names.push_back(joined("object", i * objects / kNames));

    const double seconds = bestSecondsOf(kTries, [&] {
        for (int round = 0; round < kRounds; ++round)
            for (const std::string& name : names)
                world.scene().find(name);
    });
    // Each try makes 100,000 look-ups, so 0.01 s means 100 ns.
    return seconds * 1e9 / (kNames * kRounds);
}

double microsecondsPerFrame(int objects) {
    constexpr int kFrames = 5000;
    World world({});
    addIdleObjects(world, objects);
    const double seconds = bestSecondsOf(kTries, [&] {
        for (int frame = 0; frame < kFrames; ++frame)
            world.frame();
    });
    return seconds * 1e6 / kFrames;
}

} // namespace

void lookUps() {
    const double few = nanosecondsPerLookUp(200), many = nanosecondsPerLookUp(20'000);
    report("lookup.among_200", few, "ns");
    report("lookup.among_20000", many, "ns");
    report("lookup.ratio", many / few, "x");
}

void idleObjects() {
    report("idle.empty_frame", microsecondsPerFrame(0), "us");
    report("idle.frame_with_20000", microsecondsPerFrame(20'000), "us");
}

} // namespace kickstand::bench
