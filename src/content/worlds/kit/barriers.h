// Things that run along a line: walls, rails, fences and hedges.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/kit/palette.h"

namespace kickstand {

class Scenery;

/// All of these throw the rider who hits them at speed, and claim their land. Beside a road, give them
/// `road.shifted(across)`; on hills, `terrain.drape(line)`.
void addGuardRail(Scenery& scenery, const CentreLine& line);
void addConcreteWall(Scenery& scenery, const CentreLine& line, Color everyOtherBlock = palette::signalRed);
void addTyreWall(Scenery& scenery, const CentreLine& line, Color paintedTyres = palette::signalRed);
void addRailFence(Scenery& scenery, const CentreLine& line, Color color = palette::timber,
                  float height = 1.1f);
void addPicketFence(Scenery& scenery, const CentreLine& line, Color color = palette::trim);
void addHedge(Scenery& scenery, const CentreLine& line, float height = 1.2f);

/// A wall that cannot be seen or jumped: put it just behind a fence to hold the rider in a world.
void addBoundary(Scenery& scenery, const CentreLine& line);

/// Pays drifts within `reach` of the line, on either side, as being close to a wall.
void addNearWallZone(Scenery& scenery, const CentreLine& line, float reach = 3);

} // namespace kickstand
