#pragma once

#include "content/worlds/kit/props/building_parts.h"

namespace kickstand {

struct TimberHouseStyle {
    Vec2 size{10, 7.5f}; ///< Along the ridge and across it.
    int storeys = 1;
    Color walls = palette::barnRed;
    Roof roof = Roof::Gable;
    Color roofColor = palette::slate;
    bool gableToFront = false;
};

struct TownHouseStyle {
    float width = 18;
    int storeys = 3;
    Color walls = palette::cream;
    Color roofColor = palette::slate;
    std::string_view shop; ///< The name over the shop on its ground floor; empty for a home.
    Color shopColor = palette::signalGreen;
};

struct HallStyle {
    Vec3 size{48, 7, 26};
    Color walls = palette::trim;
    Color band = palette::signalRed;
    std::string_view name;
    bool glassFront = true; ///< Else it has loading doors.
};

/// White corner boards and window frames, a porch and a chimney.
Prop timberHouse(const TimberHouseStyle& style = {});

/// A shed, a sauna or, made large, a barn.
Prop shed(Vec3 size = {4.5f, 2.4f, 3.5f}, Color walls = palette::barnRed);

/// A plastered house 12 m deep, to stand right at the pavement in a row of its kind.
Prop townHouse(const TownHouseStyle& style = {});

/// 12 m deep, with columns of balconies on its front.
Prop blockOfFlats(float width = 36, int storeys = 5, Color walls = palette::trim,
                  Color balconies = palette::ochre);

/// A supermarket, a warehouse or a hangar.
Prop hall(const HallStyle& style = {});

/// 14 by 38 m, with a spire 38 m tall over its door.
Prop church();

/// A canopy over pumps, with a shop behind: 30 by 26 m. Pave the ground under it.
Prop petrolStation();

/// 34 m tall: a landmark.
Prop waterTower();

} // namespace kickstand
