// The pieces that make an offline world a room's ride.
#pragma once

#include "platform/core/object.h"
#include "platform/core/template.h"

#include <vector>

namespace kickstand {

class Scene;
struct Track;

/// "GameManager", the chat box and the score list. The ride must be there.
void addRoomScreen(Scene& scene);

/// "startbutton", which the room's owner alone sees, at "startbuttonplace".
void addStartButton(Scene& scene);

/// The tractor `raktori2`, parked at "raktoripaikka2". The scene must have a navigation mesh.
Object addTractor(Scene& scene, Vec3 parking);

/// "multikohde", which every rider chases among "taxigoalplace1" to "taxigoalplace6", and the arrow on
/// the camera that points to it.
void addSharedTarget(Scene& scene, const std::vector<Vec3>& places);

/// "pistenollaus", which ends each lap on a room's status lines.
void addLapLine(Scene& scene, const Track& track);

/// "startlightsplace", where the room's owner puts the start lights beside the grid.
void addStartLightsPlace(Scene& scene, const Track& track);

/// "multivalot": three lamps on a post, children 0 to 2 of the root.
Template startLightsTemplate();

} // namespace kickstand
