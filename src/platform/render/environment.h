#pragma once

#include "platform/core/color.h"

namespace kickstand {

/// A scene's sky, air and ambient light. The defaults are a bright summer evening.
struct Environment {
    Color zenith = Color::hex(0x3f83d6);
    Color horizon = Color::hex(0xd3e2ea); ///< Also the colour of the fog.
    Color sunGlow = Color::hex(0xffe6b8); ///< The sky around the sun.
    float sunDisc = 2.2f;                 ///< Radius in degrees; 0 for none.

    int clouds = 16;
    Color cloudColor = Color::hex(0xfff8ee);
    float skyRotation = 0; ///< Degrees that the clouds have turned about the vertical.

    /// Wooded ridges all around, beyond any far plane.
    float hillHeight = 5; ///< Degrees above the horizon; 0 for none.
    Color hillColor = Color::hex(0x5c8794);

    /// The towers of a far town between the near ridge and the far one, between two bearings in degrees to
    /// the right of +z; none while they are equal.
    float townFrom = 0, townTo = 0;
    float townHeight = 3; ///< Degrees above the horizon, of the tallest.
    Color townColor = Color::hex(0x7b8797);

    /// Where the fog begins, as a share of the camera's far clip distance. However thin the fog is, things
    /// melt into the sky before they reach the far plane.
    float fogStart = 0.2f;
    float fogDensity = 0.7f; ///< 0..1: how much it hides at the far plane.

    Color skyAmbient = Color::hex(0x9eb1cc);    ///< Lights what faces up.
    Color groundAmbient = Color::hex(0x96928e); ///< Lights what faces down, and is mirrored in chrome.

    /// 0..1: how brightly gloss mirrors rows of ceiling lamps, for rooms.
    float ceilingLamps = 0;

    float shadowRange = 60; ///< Metres across the area in front of the camera that has the sun's shadows.

    bool operator==(const Environment&) const = default;
};

} // namespace kickstand
