// What stands in the garage's rooms. Each piece stands on y = 0 with its back on z = 0 and faces -z, unless
// it is round: then it is centred.
#pragma once

#include "platform/kit/mesh_kit.h"

namespace kickstand::furniture {

/// With drawers, a vice and some clutter.
Shape workbench(float width);

/// Spanners, screwdrivers, hammers and sprockets, to hang on a board of about 2 m by 1 m that is centred on
/// the origin.
Shape hangingTools();

Shape toolChest(Color color);

/// Filled with boxes, cans and helmets, differently for each seed.
Shape shelves(float width, int seed);

Shape lockers(int count, Color color);
Shape rollerDoor(Vec2 size);
Shape sofa(Color color);

/// The frame and bars of a window that is centred on the origin.
Shape windowFrame(Vec2 size);

Shape tyreStack(int count);

/// Upright tyres in a row, on a rail at y = 0.
Shape tyreRack(int count);

Shape oilDrum(Color color);
Shape stool();
Shape trafficCone();
Shape extinguisher();
Shape pottedPlant();
Shape sprayCan(Color color);

/// Its rim is at the origin, and its cord reaches `drop` upward.
Shape pendantLamp(float drop, Color color);

/// A flat ring or disc on y = 0, with vertices close enough to hold painted light.
Shape floorRing(float innerRadius, float outerRadius);

} // namespace kickstand::furniture
