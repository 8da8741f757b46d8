// Each family's frame and bodywork, and the fittings that they share. The numbers in these files are
// drawings: metres in the space of the body style's layout, with pairs as (z, y).
#pragma once

#include "content/models/bike/shapes/assemblies.h"

namespace kickstand {

void drawClassicScooter(BikeDraft& bike);
void drawSportScooter(BikeDraft& bike);
void drawMaxiScooter(BikeDraft& bike);
void drawStepThrough(BikeDraft& bike);
void drawPicnicBike(BikeDraft& bike);
void drawDirtBike(BikeDraft& bike);
void drawStreetfighter(BikeDraft& bike);
void drawRoadster(BikeDraft& bike);
void drawSportBike(BikeDraft& bike);
void drawCruiser(BikeDraft& bike);
void drawQuad(BikeDraft& bike);

/// Racks, luggage and beacons.
void drawEquipment(BikeDraft& bike);

/// A saddle, paler where it is sat on.
void addSaddle(BikeDraft& bike, const std::vector<Rib>& ribs);

/// A lamp in a round shell, shining forward from `centre`.
void addRoundHeadlamp(Assembly& to, Vec2 centre, float radius);

/// A pair of indicators, the right one at `place`.
void addIndicators(Assembly& to, Vec3 place);

/// A lamp for the top of a mudguard. It is a piece of its own, which can break off.
void addTailLamp(BikeDraft& bike, Vec2 centre);

/// A number plate that hangs from `from` down to `centre`.
void addNumberPlate(Assembly& to, Vec2 from, Vec2 centre);

/// A windscreen from its foot's middle to its top's, curving back towards its edges.
void addWindscreen(Assembly& to, Vec2 foot, Vec2 top, float halfWidth, float wrap);

void addFuelCap(Assembly& to, Vec2 centre, float slope = 0);

/// Two tubes from the steering head down under the engine and up behind it, and rails back to `tail`.
void addCradleFrame(BikeDraft& bike, Vec2 seatPost, Vec2 tail);

/// Letters the model's badge on whatever bodywork lies behind a rectangle, on both flanks. A positive `slope`
/// rises towards the front.
void addBadge(BikeDraft& bike, Vec2 centre, float width, Color color, float slope = 0);

/// Moves what a stencil covers of the main paint into the second colour, or into a fixed one.
void inlayAccent(Assembly& assembly, const Stencil& stencil);
void inlayAccent(Assembly& assembly, const Outline& outline);
void inlayColor(Assembly& assembly, const Stencil& stencil, Color color);
void inlayColor(Assembly& assembly, const Outline& outline, Color color);
void inlayLamp(Assembly& assembly, const Stencil& stencil, Color color);

/// The outline of a straight stripe.
Outline stripe(Vec2 from, Vec2 to, float width);

} // namespace kickstand
