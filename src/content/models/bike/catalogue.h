#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kickstand {

class Assets;
struct BikeLook;

enum class BikeFamily { Scooter, Moped, Mini, Supermoto, Motocross, Naked, Sport, Cruiser, Quad, Police };

/// One row of `data/bikes.json`.
struct BikeModel {
    int number = 0;
    std::string name;
    BikeFamily family = BikeFamily::Moped;
    int price = 0; ///< Coins.

    // The stats of a stock bike.
    int speed = 60; ///< Top speed, as the speedometer shows it.
    int acceleration = 25;
    int wheelie = 20; ///< 0..100; from 41 the front lifts by itself.
    int maxWheelieSpeed = 40;
    int grip = 90; ///< 0..100; below 70 every launch is a drift.

    // What the shop says about it.
    int horsepower = 0;
    int weight = 0; ///< Kilograms.
    std::string motor;

    std::string voice;      ///< The name of its `EngineVoice`.
    float wheelbase = 1.4f; ///< Metres. The other measures follow from this and its body; see `BikeRig`.
    std::shared_ptr<const BikeLook> look;
};

/// Whether a model is ridden with `BikeController` rather than `BikeControl`.
constexpr bool hasSecondPhysics(int model) {
    return model >= 9 && model <= 13;
}

/// Every model, in the order of their numbers. It is read once for each world.
const std::vector<BikeModel>& bikeCatalogue(Assets& assets);

/// Faults on a number that no model has.
const BikeModel& bikeModel(Assets& assets, int number);

} // namespace kickstand
