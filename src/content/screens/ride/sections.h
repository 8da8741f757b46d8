// The sections that `buildRideScreen` puts together.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

class RideControls;
class RideInstruments;

/// The thumb controls, and the pause, camera and reset buttons.
void addRideButtons(Object riding, RideControls& controls, RideInstruments& instruments);

/// The dial, the pitch gauge and the clock line.
void addInstruments(Object riding, RideInstruments& instruments);

/// "gamemenu".
void addRideMenu(Object canvas, Object riding, RideControls& controls);

/// "videoads", and the video offer of the end menu.
void addRideVideos(Object canvas);

} // namespace kickstand
