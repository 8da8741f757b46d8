#pragma once

#include "content/wiring/ride/lap_board.h"

namespace kickstand {

class Scene;

/// Adds a track's panel to the ride screen, and returns "lap text", the `lines` that its lap line writes.
Object addLapPanel(Scene& scene, int lines, std::function<LapStanding()> standing);

} // namespace kickstand
