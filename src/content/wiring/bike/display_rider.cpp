/*
 * Seats a figure in the stored outfit on a displayed bike, hung under mainBody2 so that it moves
 * with that body.
 */
#include "content/wiring/bike/display_rider.h"

#include "content/models/rider/bike_rider.h"
#include "content/models/rider/figure.h"
#include "platform/world.h"

namespace kickstand {

void DisplayRider::mount() const {
    const Object figure = rig_.mainBody2.addChild("model").setPosition(rig_.root.transformPoint(rig_.seat));
    seatFigure(figure, addFigure(figure, wornOutfit(world().prefs())), saddleOf(rig_));
}

} // namespace kickstand
