// The steps of a bike's drawing that every body style shares. Each adds to the draft.
#pragma once

#include "content/models/bike/shapes/bike_shapes.h"
#include "content/models/bike/shapes/sculpt.h"

namespace kickstand {

void drawWheels(BikeDraft& bike);
void drawBrakes(BikeDraft& bike);
void drawSuspension(BikeDraft& bike);
void drawEngine(BikeDraft& bike);
void drawExhausts(BikeDraft& bike);
void drawCockpit(BikeDraft& bike);
void drawBoltOns(BikeDraft& bike);

/// Unlit, and facing the rider from just behind z = 0.
Shape mirrorGlass(const Outline& rim);

/// A cylinder's place: it stands on its pose's y and exhausts towards its z.
struct EngineCylinder {
    Pose base;
    Vec2 size; ///< Across and along the bike.
    float height = 0;

    Vec3 point(Vec3 local) const { return base.position + base.rotation * local; }
};

/// The front one first.
std::vector<EngineCylinder> engineCylinders(const BikeDraft& bike);

/// Whether the model is of the age of chrome, and not of black plastic.
bool isClassic(BodyStyle style);

bool isScooter(BodyStyle style);

/// Whether a full fairing hides the engine.
bool isFaired(const BikeLook& look);

} // namespace kickstand
