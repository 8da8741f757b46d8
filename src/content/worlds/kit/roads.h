// Roads, paved areas and what is painted on them. For roads that meet, see streets.h.
#pragma once

#include "content/worlds/kit/centre_line.h"
#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

class Scenery;

/// How far the surfaces lie above the line or the ground that they are laid on.
inline constexpr float kRoadLevel = 0.03f;
inline constexpr float kPavementLevel = 0.09f;
inline constexpr float kPavementWidth = 3;

/// What runs along the edge of a road. A bike can ride over all of them.
enum class Roadside {
    None,
    Verge,      ///< A gravel shoulder that slopes into the ground.
    Pavement,   ///< Behind a low, sloping kerb.
    RacingKerb, ///< Red and white, with a verge behind.
};

enum class Divider { None, Dashed, Solid, DoubleYellow };

struct RoadStyle {
    float width = 8; ///< Between the roadsides.
    Roadside left = Roadside::Verge;
    Roadside right = Roadside::Verge;
    Divider divider = Divider::Dashed; ///< The line down the middle.
    int lanesEachWay = 1;
    bool edgeLines = false;
    Color color = palette::asphalt;
    std::string_view tag = surface::street;
};

/// A painted line. With a `gap` it is dashed, in whole dashes, so that road tiles join up.
struct Stripe {
    float width = 0.16f;
    Color color = palette::roadWhite;
    float dash = 3;
    float gap = 0;
};

/// The width of the strip that a roadside takes up.
float widthOf(Roadside roadside);

/// A road follows its line's height and banking, and claims its land. On hills, `Terrain::carry` it too.
void addRoad(Scenery& scenery, const CentreLine& line, const RoadStyle& style = {});

/// Lays a roadside to the right of `edge`, by all of its stations; `addRoad` does this for both of its edges.
void addRoadside(Scenery& scenery, const CentreLine& edge, Roadside roadside);

/// Level paving with gentle variation, such as a car park or a square. It claims its land.
void addPaving(Scenery& scenery, Rect area, Color color = palette::asphalt, float height = 0,
               std::string_view tag = surface::street);

/// These paint on a road or paving that was laid at the given line or station.
void addStripe(Scenery& scenery, const CentreLine& line, const Stripe& stripe = {});
void addPatch(Scenery& scenery, const Station& centre, Vec2 size, Color color);
void addZebraCrossing(Scenery& scenery, const Station& centre, float roadWidth);
void addChequeredLine(Scenery& scenery, const Station& centre, float roadWidth);
void addArrow(Scenery& scenery, const Station& centre, float length = 5, Color color = palette::roadWhite);

/// `color`, a little lighter or darker from place to place, as a worn surface is.
Color weathered(Color color, Vec3 point);

} // namespace kickstand
