// The highway is a belt of straight stretches along +x, each of which can follow any other.
#pragma once

#include "platform/core/object.h"
#include "platform/render/environment.h"

namespace kickstand {

namespace highway {

inline constexpr float kStretchLength = 240;

/// Lanes, by their middles in metres along z. The rider's carriageway lies to the right of its way, at -z.
inline constexpr float kSlowLane = -5.6f;
inline constexpr float kFastLane = -1.9f;
inline constexpr float kOncomingFastLane = 1.9f;
inline constexpr float kOncomingSlowLane = 5.6f;

/// From the middle of the road to the guard rails, which keep the rider on it.
inline constexpr float kRailsAt = 9.6f;

/// A long summer evening, with the low sun ahead and to the left, and the city that the road leads to on the
/// horizon.
inline constexpr Vec3 kSunAngles{15, 236, 0};
inline constexpr Environment kDusk{.zenith = Color::hex(0x4a7fcf),
                                   .horizon = Color::hex(0xf2dcc0),
                                   .sunGlow = Color::hex(0xffcf8a),
                                   .sunDisc = 2.6f,
                                   .clouds = 11,
                                   .cloudColor = Color::hex(0xffeedd),
                                   .hillHeight = 6,
                                   .hillColor = Color::hex(0x5f7f8f),
                                   .townFrom = 77,
                                   .townTo = 104,
                                   .townHeight = 4.6f,
                                   .townColor = Color::hex(0x6f7d92),
                                   .fogStart = 0.35f,
                                   .fogDensity = 0.6f,
                                   .skyAmbient = Color::hex(0xa6b4d0),
                                   .groundAmbient = Color::hex(0xa39382)};

/// The kinds of country that the road runs through.
enum class Country { Farmland, Woods, Suburb, Lake };
inline constexpr Country kCountries[] = {Country::Farmland, Country::Woods, Country::Suburb, Country::Lake};

/// A stretch from x 0 to `kStretchLength` of `parent`'s space, with its road, rails, lamps and country, made
/// once a game and copied after that. Its `randomjutut` and `randomautot` change what stands beside the road.
Object addStretch(Object parent, Country country);

} // namespace highway

} // namespace kickstand
