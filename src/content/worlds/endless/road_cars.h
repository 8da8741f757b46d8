#pragma once

#include "content/models/vehicles/traffic_car.h"
#include "platform/core/template.h"

namespace kickstand {

/// The lane traffic: a template for each kind of car, in several paints.
std::vector<Template> laneCars();

TrafficCarSettings playerCarLooks();

/// Makes `root` the player's car of the road demos.
void buildPlayerCar(Object root);

} // namespace kickstand
