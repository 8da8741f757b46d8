#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// The children of "maalauspaikka" while a bike's parts hang on it. Each is the first part with a tag, over
/// the other parts with that tag. The last two are on the paint stand only, and not for every model.
enum class StandGroup { Swingarm, Chassis, Spokes, Bodywork, Mudguard, Hoops, Pegs, Sprocket };

/// Hides every group but one.
void showStandGroup(Object stand, StandGroup group);

/// Take the tagged parts off the one bike in the scene. Only the bodywork is left showing.
void hangPartsForPainting(Object stand, int model);
void hangPartsForDecals(Object stand);

} // namespace kickstand
