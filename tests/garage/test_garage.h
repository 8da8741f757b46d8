#pragma once

#include "content/game_content.h"
#include "drive/driver.h"
#include "garage/garage_controller.h"
#include "shared/scenes.h"
#include "support/test_world.h"

namespace kickstand {

/// The real garage, played through its controls, with every ride scene left empty.
class TestGarage : public TestWorld {
public:
    TestGarage() : TestWorld(gameWithEmptyRides(), {.date = Date{2026, 6, 1}}) {}

    /// The saved game of a returning player with a new bike of that model.
    void own(int model, int coins = 0) {
        prefs().setInt("newplayergarages", 1);
        prefs().setInt("firstmoped", 1);
        prefs().setInt(keys::coins, coins);
        prefs().setInt(keys::selectedModel, model);
        GarageBikeRecord::fromShop(model).saveInUse(prefs());
    }

    void enter() {
        loadScene(SceneIndex::Garage);
        runFrames(2);
    }

    void play(std::string_view script) { driver_.run(script); }
    std::string text(std::string_view name) { return driver_.value(joined("text:", name)); }
    rendercamera& garage() { return find("renderplace").get<rendercamera>(); }

private:
    drive::Driver driver_{*this};
};

} // namespace kickstand
