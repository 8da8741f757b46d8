// Cars that move. The nose points along +z.
#pragma once

#include "content/models/vehicles/car.h"
#include "platform/core/color.h"
#include "platform/core/object.h"

namespace kickstand {

struct TrafficCarSettings {
    CarKind kind = CarKind::Saloon;
    Color paint;
    Shape (*livery)() = nullptr; ///< Added to the body: stripes, a roof sign. It needs a `liveryName`.
    std::string_view liveryName;

    float drawDistance = 130;
    bool wheelsTurnedRound = true; ///< They roll forwards when turned backwards about their x axes.
};

/// Only the looks: child 0 of `root` is the body, and children 1 to 4 are the wheels.
void addCarModel(Object root, const TrafficCarSettings& settings);

/// The model on a kinematic body tagged "car", inside a trigger that pays for a wheelie close by.
Object addTrafficCar(Object root, const TrafficCarSettings& settings);

/// That trigger alone.
void addNearMissZone(Object root, CarKind kind);

/// The model on a body that falls and tumbles.
Object addLooseCar(Object root, const TrafficCarSettings& settings);

} // namespace kickstand
