#include "content/models/bike/shapes/bike_shapes.h"

namespace kickstand {

BikeDraft draftBike(const BikeLook& look) {
    BikeDraft bike{.look = look, .layout = layoutOf(look.body)};
    const BikeLayout& layout = bike.layout;
    for (WheelShapes* wheel : {&bike.front, &bike.rear})
        wheel->tyres.fill(torus(layout.radius - 0.05f, 0.1f, {24}).rotate(0, 0, 90).paint(colors::black));
    bike.bodywork.body = rod(layout.head(), {0, layout.seat.y - 0.1f, -0.7f}, 0.1f);
    bike.cockpit.chrome =
        rod(layout.frontAxle(), layout.head(), 0.03f).add(rod(layout.head(), layout.grip, 0.015f).mirror());
    return bike;
}

} // namespace kickstand
