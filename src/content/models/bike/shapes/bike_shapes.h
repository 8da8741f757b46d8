#pragma once

#include "content/models/bike/shapes/layout.h"
#include "platform/kit/mesh_kit.h"

#include <array>

namespace kickstand {

/// Shapes that move as one, merged by material. The two painted ones are white, shaded where light is scarce.
struct Assembly {
    Shape body, accent;
    Shape gloss, matt, chrome, lamp, glass;
    Shape badge; ///< Its uvs address the model's lettering.
};

/// A part at each of its stages or levels. A variant that adds nothing is empty.
using Variants = std::array<Shape, 5>;

/// About the hub. Where an axle has two wheels, each shape holds both.
struct WheelShapes {
    Variants tyres, spokes, trims;
    Shape hoop;
};

/// Every mesh of one model at the size of its layout. All but the wheels' and the shock's are in the bike's
/// space.
struct BikeShapes {
    Assembly bodywork, cockpit, mudguard;
    Shape frame, pegs;
    Shape engine;
    Shape dialFace, needle; ///< The needle is about its own pivot.
    std::array<Shape, 2> beacons;

    WheelShapes front, rear;
    Variants discs;
    Shape sprocket;

    Variants lowerForks, rearBrakes;
    Variants shocks; ///< From the upper eye along z.
    std::array<Shape, 3> swingarms;

    Variants exhausts, exhaustTips, intakes, nitros, wheelieBars;
    Shape turbo; ///< About its own middle, which goes at `turboPlace`.
    Vec3 turboPlace;

    /// A lamp bolted to the mudguard, which a wheelie can knock off. About its own middle, which goes at
    /// `tailLampPlace`; empty where the lamp is part of the bodywork.
    Assembly tailLamp;
    Vec3 tailLampPlace;
};

/// A model on the drawing board: what each assembly reads, and the shapes that it adds to.
struct BikeDraft : BikeShapes {
    BikeLook look;
    BikeLayout layout;
};

BikeDraft draftBike(const BikeLook& look);

} // namespace kickstand
