#pragma once

#include "drive/driver.h"
#include "riding/bike_control.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {

/// A ride on an endless sheet of asphalt, with the real screen. The bike starts at the origin, facing +x.
class ProvingGround : public TestWorld {
public:
    ProvingGround();

    /// Chooses a model with its stock stats, for the next `start`.
    void choose(int model);

    /// Loads the ride as the scene of that index, and waits until the bike is armed.
    void start(int scene = SceneIndex::Town);

    /// Runs lines of a drive script.
    void play(std::string_view script) { driver_.run(script); }

    BikeControl& bike() { return find("mopo").get<BikeControl>(); }

    /// A box that stands on the ground.
    Object addBlock(std::string_view tag, Vec3 foot, Vec3 size, bool trigger = false);

private:
    drive::Driver driver_{*this};
};

} // namespace kickstand
