// What a race meeting brings with it, wherever it is held.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/kit/props/track_props.h"

namespace kickstand {

class Scenery;

/// Roofed and full of people: 24 m wide and 8 m deep.
Prop grandstand(Color color, int variant = 0);

/// Garages under a glazed gallery: 56 m wide and 10 m deep.
Prop pitBuilding(std::string_view name);

/// A low board with a sponsor's name, 6 m wide. The numbers go round the sponsors.
Prop hoarding(int sponsor);

/// A tall narrow flag. Nothing of it is solid.
Prop featherFlag(Color color);

/// A pavilion 4 m square.
Prop paddockTent(Color color);

/// The gantry over a chequered line.
void addFinishLine(Scenery& scenery, const Station& station, float roadWidth, Color color);

/// Chevron boards, `across` metres out on the outside of every bend that is tighter than `radius`.
void signBends(Scenery& scenery, const CentreLine& line, float across, float radius, float up = 0);

/// One over the radius at that distance; positive in a bend to the right.
float curvatureAt(const CentreLine& line, float distance);

/// Stands a prop `across` metres to the right of a road, with its front to the road.
void placeFacing(Scenery& scenery, const Prop& prop, const Station& station, float across);

} // namespace kickstand
