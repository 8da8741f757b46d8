// The places that are ridden round and round. Each builder adds only scenery, so any mode can be played
// there.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/ride_scene.h"

namespace kickstand {

/// A crisp winter's sky over snowy fells: the airstrip's, and some challenges'.
inline constexpr Environment kFrostyFells{.zenith = Color::hex(0x2b8fd0),
                                          .horizon = Color::hex(0xe4eef8),
                                          .sunGlow = Color::hex(0xffe9d0),
                                          .clouds = 9,
                                          .cloudColor = Color::hex(0xfff0f2),
                                          .hillHeight = 12,
                                          .hillColor = Color::hex(0x6f94d4),
                                          .fogStart = 0.5f,
                                          .fogDensity = 0.3f,
                                          .skyAmbient = Color::hex(0xb0c2e8),
                                          .groundAmbient = Color::hex(0xb4bcd4)};

struct Track {
    CentreLine line;  ///< A loop.
    float width = 12; ///< Of the road.
    float finish = 0; ///< Metres along the line.

    /// Shares of a lap. They lie where no way round both is much shorter than the road.
    std::array<float, 2> checkpoints{0.35f, 0.75f};

    RideSettings ride;
    Vec3 hidingPlace; ///< On the ground, off the track.

    /// `metres` after the finish line; negative is before it.
    Station at(float metres) const { return line.at(finish + metres); }

    /// Spawn points that all lie `metres` before the finish line.
    std::array<Vec3, 3> startBefore(float metres) const {
        const Vec3 start = at(-metres).beside(0, 0.04f);
        return {start, start, start};
    }
};

/// A hilly road round a lake in an autumn forest. Its level straight heads +z and has a grid for eight.
Track buildCircuit(Scene& scene);

/// Four lanes of jumps in a sand pit at noon. Its line takes in the two outer ones, and starts towards +z.
Track buildSandPit(Scene& scene);

/// Wide walled bends among the containers of a harbour at dusk. It starts towards +x.
Track buildHarbour(Scene& scene);

/// The runway and the taxiway of a snowy airfield. It starts towards +x.
Track buildAirstrip(Scene& scene);

/// The town, with the streets round its centre closed off and signed. It starts towards +x.
Track buildTownLap(Scene& scene);

} // namespace kickstand
