// The map of Koivulahti, the town of the main ride scene. The lake lies to the south (-z), and every street
// but the forest roads is level at y = 0.
#pragma once

#include "content/worlds/kit/streets.h"
#include "platform/render/environment.h"

#include <array>

namespace kickstand {

class Assets;

namespace town {

/// A bright summer evening, with the sun over the lake behind the starting rider.
inline constexpr Vec3 kSunAngles{25, 48, 0};
inline constexpr Environment kEvening{.horizon = Color::hex(0xe6e4da),
                                      .hillColor = Color::hex(0x4f8280),
                                      .fogStart = 0.3f,
                                      .fogDensity = 0.55f};

/// In the right-hand lane, facing +x: on the long straight, by the market square, and on the north avenue.
inline constexpr std::array<Vec3, 3> kSpawnPoints{
    {{-452, 0.6f, -3}, {-20, 0.6f, 107.7f}, {70, 0.6f, 397.7f}}};

/// Areas on the map.
inline constexpr Rect kLimits{-585, -215, 1170, 895}; ///< Nothing outside can be reached.
inline constexpr Rect kCentre{-155, 0, 335, 190};
inline constexpr Rect kCarPark{-322, 8.8f, 154, 90};
inline constexpr Rect kSquare{-32.8f, 117.2f, 75.6f, 65.6f};
inline constexpr Rect kPetrolStation{196, 8.8f, 44, 34};
inline constexpr Rect kJumpMeadow{135, -135, 235, 115};

/// Somewhere that a passenger might ask for.
struct Place {
    std::string_view name;
    Vec3 position; ///< On the road in front of it.
};

inline constexpr Place kPlaces[] = {
    {"Market Square", {5, 0, 112}},    {"Church", {5, 0, 192}},         {"Supermarket", {-245, 0, 112}},
    {"Petrol Station", {218, 0, 4}},   {"Marina", {-100, 0, -4}},       {"Jump Meadow", {250, 0, -168}},
    {"The Flats", {342, 0, 200}},      {"Water Tower", {-157, 0, 345}}, {"Birch Lane", {-440, 0, 200}},
    {"Forest Crossing", {50, 0, 560}},
};

/// The streets by name. West to east: "Shore Road" (the long straight, z = 0), "Market Street" (110), "Church
/// Street" (190), "School Street" (290) and "North Avenue" (about 400). South to north: "Mill Street"
/// (x = -335), "Tower Street" (-155), "Harbour Street" (-40), "High Street" (50), "Station Street" (180) and
/// "Park Street" (340). Winding: "West Road", "East Road", "Birch Lane", "Rowan Lane", "Cape Road", "Ridge
/// Road" and "Forest Road".
std::shared_ptr<const StreetPlan> streetPlan(Assets& assets);

/// A round of about 2.3 km in the right-hand lane, past the start, the flats, the church and the lanes.
CentreLine tour(const StreetPlan& plan, float across = 1.8f);

} // namespace town

} // namespace kickstand
