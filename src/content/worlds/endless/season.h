/*
 * Describes the look of a season as plain data, with methods that turn that data into plants and
 * snow-covered props. The constants below are complete seasons, and code that builds the world
 * takes one of them by reference. As inline constexpr objects they live as long as the program, so
 * a function stored for later may hold such a reference. A member that a constant leaves out keeps
 * its default, and those it names must stand in the order of declaration.
 */
#pragma once

#include "content/worlds/kit/prop.h"
#include "platform/render/environment.h"

namespace kickstand {

/// How the fells along the endless road look at one time of the year.
struct Season {
    // Goes into the names of roadside scenery, as in "winter crag 0". Two seasons need different
    // names, or props with different colours would share one.
    std::string_view name;
    // On a crag, patches and highGround are mixed by noise into the turf of the ledges, and crags
    // is the bare rock. Without snow, patches also gives 60% of a bush's colour.
    Color verge, lowGround, patches, highGround, crags, water;
    // Decides whether dressed() paints anything, how many conifers and birches trees() asks for,
    // and whether leaves are white. It is not derived from the colours, so white ground alone
    // brings no snow to the props.
    bool snowy = false;
    Environment environment;
    Vec3 sunAngles;
    Color sunColor;

    /// The same prop with snow on whatever faces up, if the season has any.
    Prop dressed(Prop prop) const;

    // The lists are built anew on each call, so a caller that needs them more than once should
    // keep the result.
    std::vector<Prop> trees() const;
    std::vector<Prop> undergrowth() const;
};

// Leaves snowy at false, so dressed() hands props back unchanged, and the birches come in six
// variants that share four leaf colours.
inline constexpr Season kAutumn{.name = "autumn",
                                .verge = Color::hex(0x9c8f7c),
                                .lowGround = Color::hex(0xb39a48),
                                .patches = Color::hex(0xa8492e),
                                .highGround = Color::hex(0x7d8247),
                                .crags = Color::hex(0x8d8790),
                                .water = Color::hex(0x4f7f9c),
                                .environment = {.zenith = Color::hex(0x6f9cc8),
                                                .horizon = Color::hex(0xecdcc6),
                                                .sunGlow = Color::hex(0xffdca6),
                                                .clouds = 22,
                                                .cloudColor = Color::hex(0xfff0e0),
                                                .hillHeight = 10,
                                                .hillColor = Color::hex(0x9a8498),
                                                .fogStart = 0.22f,
                                                .fogDensity = 0.85f,
                                                .skyAmbient = Color::hex(0xa8adc4),
                                                .groundAmbient = Color::hex(0xa08c78)},
                                .sunAngles = {27, 55, 0},
                                .sunColor = Color::hex(0xffdfb0)};

// Sets snowy, so the birches go down to one variant with near-white leaves. The ground colours are
// pale in their own right, since dressed() works on props.
inline constexpr Season kWinter{.name = "winter",
                                .verge = Color::hex(0xc9cfd8),
                                .lowGround = Color::hex(0xf2f5fa),
                                .patches = Color::hex(0xd8e4f4),
                                .highGround = Color::hex(0xf6f4f6),
                                .crags = Color::hex(0x7f8798),
                                .water = Color::hex(0x9cc8dc),
                                .snowy = true,
                                .environment = {.zenith = Color::hex(0x5b93dc),
                                                .horizon = Color::hex(0xe8e2ee),
                                                .sunGlow = Color::hex(0xffe2cc),
                                                .clouds = 8,
                                                .hillHeight = 9,
                                                .hillColor = Color::hex(0x9db0d4),
                                                .fogStart = 0.25f,
                                                .fogDensity = 0.8f,
                                                .skyAmbient = Color::hex(0x9cb0d6),
                                                .groundAmbient = Color::hex(0xaab4c8)},
                                .sunAngles = {24, -50, 0},
                                .sunColor = Color::hex(0xffe8d4)};

/// The same fells as the sun goes down behind them: the snow takes the pink of the sky, and the shade is
/// blue.
inline constexpr Season kWinterDusk{.name = "winter dusk",
                                    .verge = Color::hex(0xb8b4c8),
                                    .lowGround = Color::hex(0xf0dde0),
                                    .patches = Color::hex(0xc8c4e4),
                                    .highGround = Color::hex(0xf4e2dc),
                                    .crags = Color::hex(0x6c6684),
                                    .water = Color::hex(0x8c9cc8),
                                    .snowy = true,
                                    .environment = {.zenith = Color::hex(0x3c4f9a),
                                                    .horizon = Color::hex(0xf4b8a0),
                                                    .sunGlow = Color::hex(0xffc078),
                                                    .sunDisc = 3,
                                                    .clouds = 14,
                                                    .cloudColor = Color::hex(0xf8a890),
                                                    .hillHeight = 8,
                                                    .hillColor = Color::hex(0x7c78a8),
                                                    .fogStart = 0.2f,
                                                    .fogDensity = 0.85f,
                                                    .skyAmbient = Color::hex(0x8c90c8),
                                                    .groundAmbient = Color::hex(0xb49cac)},
                                    .sunAngles = {9, 150, 0},
                                    .sunColor = Color::hex(0xffb884)};

} // namespace kickstand
