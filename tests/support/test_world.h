#pragma once

#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"

#include <gtest/gtest.h>

namespace kickstand {

/// A world for a test, which fails if it ends with a fault that the test did not expect.
class TestWorld : public World {
public:
    explicit TestWorld(Content content = {}, const WorldSettings& settings = {});
    ~TestWorld();

    Object create(std::string_view name, Vec3 position = {}) { return scene().create(name, position); }
    Object find(std::string_view name) { return scene().find(name); }
    Object tryFind(std::string_view name) { return scene().tryFind(name); }

    void runFrames(int count);
    void runSeconds(float seconds);

    /// Runs frames until `done` holds; false if that takes more than `seconds`.
    bool runUntil(const std::function<bool()>& done, float seconds);

    int expectedFaults = 0;
};

/// The game, with every ride scene empty: for tests of the garage that start rides without riding them.
Content gameWithEmptyRides();

/// Whether two points are within `tolerance` of each other.
testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

} // namespace kickstand
