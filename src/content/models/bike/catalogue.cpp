/*
 * Loads the bikes from bikes.json, turns their words into enumerations and serves the result by
 * number. readCatalogue builds one model for each row, with readLook and readColors handling the
 * nested parts; bikeCatalogue hands it to Assets as the loader, and bikeModel checks a number
 * before indexing the list. Keys are read with at, so a row lacking one raises an exception
 * instead of getting a default.
 */
#include "content/models/bike/catalogue.h"

#include "content/models/bike/look.h"
#include "platform/core/assets.h"
#include "platform/core/fault.h"
#include "platform/system/system.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

namespace kickstand {
namespace {

using Json = nlohmann::json;

// Each list is in the order of its enumeration.
constexpr std::string_view kFamilies[] = {"scooter", "moped", "mini",    "supermoto", "motocross",
                                          "naked",   "sport", "cruiser", "quad",      "police"};
// The position is the enumeration value, so "cafe" stands for value 9. Insert, move or remove a
// word here only together with its enumerator.
constexpr std::string_view kBodies[] = {
    "classic scooter", "sport scooter", "maxi scooter", "step-through", "picnic", "supermoto",
    "motocross",       "streetfighter", "retro",        "cafe",         "sport",  "tourer",
    "bobber",          "chopper",       "bagger",       "trike",        "quad"};
constexpr std::string_view kEngines[] = {"enclosed", "flat", "single", "twin", "four", "v-twin"};
constexpr std::string_view kWheels[] = {"wire",        "three-spoke", "five-spoke",
                                        "split-spoke", "turbine",     "dish"};
constexpr std::string_view kExtras[] = {
    "headlamp", "mirrors",  "handguards", "knobblies", "whitewalls", "leg shield", "rack",  "crate",
    "top case", "panniers", "screen",     "cowl",      "belly pan",  "winglets",   "turbo", "beacons"};

// Matches the whole word, case included, and casts its position to the enumeration, which
// therefore has to count from 0 without gaps. The list must not be empty, as the error message
// quotes its first word. A value that is not a string fails earlier, in get, with the JSON
// library's own exception.
template <class Enum>
Enum choice(const Json& word, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, word.get<std::string>());
    if (found == names.end())
        throw Fault(
            fmt::format("bikes.json: {} is not a known choice, such as \"{}\"", word.dump(), names[0]));
    return Enum(found - names.begin());
}

BikeColors readColors(const Json& colors) {
    // Reads the text in base 16, so "1f" is 31. Text that does not begin with a hexadecimal number
    // makes stoul throw.
    const auto color = [&](const char* area) {
        return Color::hex(std::uint32_t(std::stoul(colors.at(area).get<std::string>(), nullptr, 16)));
    };
    // Positional, so this order has to match the fields of BikeColors.
    return {color("body"), color("accent"), color("graphic"), color("frame"),
            color("hoop"), color("spokes"), color("seat")};
}

BikeLook readLook(const Json& row) {
    BikeLook look{.body = choice<BodyStyle>(row.at("body"), kBodies),
                  .engine = choice<EngineLayout>(row.at("engine"), kEngines),
                  .wheels = choice<WheelStyle>(row.at("wheels"), kWheels),
                  .livery = row.at("livery"),
                  .badge = row.at("badge"),
                  .colors = readColors(row.at("colors"))};
    for (const Json& extra : row.at("extras"))
        look.extras.push_back(choice<Extra>(extra, kExtras));
    return look;
}

std::vector<BikeModel> readCatalogue() {
    std::vector<BikeModel> models;
    for (const Json& row : Json::parse(readDataFile("bikes.json")))
        models.push_back({.number = row.at("number"),
                          .name = row.at("name"),
                          .family = choice<BikeFamily>(row.at("family"), kFamilies),
                          .price = row.at("price"),
                          .speed = row.at("speed"),
                          .acceleration = row.at("acceleration"),
                          .wheelie = row.at("wheelie"),
                          .maxWheelieSpeed = row.at("maxWheelieSpeed"),
                          .grip = row.at("grip"),
                          .horsepower = row.at("horsepower"),
                          .weight = row.at("weight"),
                          .motor = row.at("motor"),
                          .voice = row.at("voice"),
                          .wheelbase = row.at("wheelbase"),
                          .look = std::make_shared<BikeLook>(readLook(row))});
    return models;
}

} // namespace

bool BikeLook::has(Extra extra) const {
    return std::ranges::find(extras, extra) != extras.end();
}

const std::vector<BikeModel>& bikeCatalogue(Assets& assets) {
    // Returns a reference, so callers depend on assets keeping the list alive.
    return *assets.get("bike catalogue", readCatalogue);
}

const BikeModel& bikeModel(Assets& assets, int number) {
    const std::vector<BikeModel>& models = bikeCatalogue(assets);
    // The size is cast to int so that a negative number is not compared as a huge unsigned one.
    // With three models 0 to 2 pass, and an empty list rejects every number.
    if (number < 0 || number >= int(models.size()))
        throw Fault(fmt::format("there is no bike model {}", number));
    return models[number];
}

} // namespace kickstand
