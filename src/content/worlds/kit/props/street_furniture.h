// The small things beside a street.
#pragma once

#include "content/models/vehicles/car.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

Prop streetLamp(); ///< 8 m tall; its arm reaches out towards -z.
Prop lantern();    ///< 4 m, for squares and promenades.
Prop floodlight(); ///< A 14 m mast that shines towards -z.

Prop speedLimitSign(int limit);
Prop crossingSign();
Prop giveWaySign();
Prop bendSign(bool toTheRight); ///< A board of chevrons for the outside of a bend.

/// A board on two legs: a place name, a direction or, made large, a hoarding.
Prop signboard(std::string_view text, Color color = palette::signalBlue, Vec2 size = {3.2f, 0.8f},
               float clearance = 1.6f);

Prop bench();
Prop litterBin();
Prop letterBox(Color color);
Prop busStop();
Prop flagpole();          ///< With a blue and white pennant.
Prop bunting(float span); ///< A string of pennants along x, high over a street, between two poles.
Prop planter(Color blooms);
Prop marketStall(Color color);
Prop fountain(); ///< 9 m across.

/// Its nose points along +z.
Prop parkedCar(CarKind kind, Color paint);

/// A pier that runs `length` towards +z, with its deck at y = 0.1. A bike can ride along it.
Prop jetty(float length);

/// Floats on y = 0.
Prop sailingBoat(Color hull);

} // namespace kickstand
