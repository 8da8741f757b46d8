// The steps that build the free ride. Each adds its objects to the scene, and its signs to the ride screen.
#pragma once

#include "content/screens/icons.h"
#include "content/worlds/kit/prop.h"
#include "platform/core/scene.h"

namespace kickstand {

class Text;

namespace free_ride {

/// The navigation mesh and the police car, which is returned.
Object addPolice(Scene& scene);

/// Cars that give way to the rider, to each other and to the police.
void addTraffic(Scene& scene, Object police);

void addTaxi(Scene& scene);

/// A ring on the ground with a column of light, where a bike stops or passes.
Shape zone(Color color);

/// A green arrow for the camera to carry, pointing along its z.
Shape guideArrow();
void addSpeedTrap(Scene& scene);

/// The pigs and the falling cars.
void addTraps(Scene& scene);

/// What turns, blinks and glitters.
void addSights(Scene& scene);

/// After the police and the taxi, which it shows.
void addMap(Scene& scene);

/// A line at the top of the screen that tells of an errand. It starts hidden: show the text's parent.
Text& addStatusLine(Scene& scene, std::string_view name, float x, Icon icon, Color color);

/// A coloured shape that is made once, on a child of that name.
Object addModel(Object parent, std::string_view name, Vec3 at, Shape (*shape)());

/// The same, but it shines and may be see-through.
Object addGlow(Object parent, std::string_view name, Vec3 at, Shape (*shape)());

/// A board with blinking amber lamps that faces traffic heading `yaw`.
void addWarningSign(Scene& scene, std::string_view text, Vec3 foot, float yaw);

} // namespace free_ride

} // namespace kickstand
