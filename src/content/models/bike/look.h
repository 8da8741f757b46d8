#pragma once

#include "platform/core/color.h"

#include <string>
#include <vector>

namespace kickstand {

/// The drawing that a model is made from: its hard points, frame and bodywork.
enum class BodyStyle {
    ClassicScooter,
    SportScooter,
    MaxiScooter,
    StepThrough,
    Picnic,
    Supermoto,
    Motocross,
    Streetfighter,
    Retro,
    Cafe,
    Sport,
    Tourer,
    Bobber,
    Chopper,
    Bagger,
    Trike,
    Quad,
};

enum class EngineLayout { Enclosed, Flat, Single, Twin, Four, VTwin };
enum class WheelStyle { Wire, ThreeSpoke, FiveSpoke, SplitSpoke, Turbine, Dish };

/// What tells apart the models that share a body.
enum class Extra {
    Headlamp, ///< And a number plate, on a body that races without them.
    Mirrors,
    Handguards,
    Knobblies,
    Whitewalls,
    LegShield,
    Rack,
    Crate,
    TopCase,
    Panniers,
    Screen,
    Cowl,
    BellyPan,
    Winglets,
    Turbo,
    Beacons,
};

struct BikeColors {
    Color body;
    Color accent;  ///< The second colour of the bodywork.
    Color graphic; ///< Stripes and lettering, which no paint shop covers.
    Color frame;
    Color hoop; ///< The rims' outer rings.
    Color spokes;
    Color seat;
};

struct BikeLook {
    BodyStyle body = BodyStyle::StepThrough;
    EngineLayout engine = EngineLayout::Single;
    WheelStyle wheels = WheelStyle::Wire;
    int livery = 0;    ///< Which of its body's patterns.
    std::string badge; ///< The lettering on its flanks.
    std::vector<Extra> extras;
    BikeColors colors;

    bool has(Extra extra) const;
};

} // namespace kickstand
