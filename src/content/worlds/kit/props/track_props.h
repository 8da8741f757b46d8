// Things to jump off, ride through and steer round.
#pragma once

#include "content/worlds/kit/palette.h"
#include "content/worlds/kit/prop.h"

namespace kickstand {

struct RampStyle {
    float width = 5;
    float height = 2;
    float run = 9;      ///< The length of the way up.
    float curve = 0.6f; ///< 0 is a straight slope; 1 starts level and ends twice as steep.
    float deck = 0;     ///< The length of the level top.
    float landing = 0;  ///< The length of the way down; 0 ends in a drop.
    Color surface = palette::plywood;
    Color sides = palette::signalOrange;
};

struct GateStyle {
    float width = 12; ///< Clear between the legs.
    std::string_view text;
    Color color = palette::signalOrange;
    bool chequered = false;
};

/// Rises towards +z, centred on its whole length, with no lip at its foot. Tagged "ramp".
Prop ramp(const RampStyle& style = {});

/// A gantry 8 m tall whose lit banner reads from 100 m, from both sides: a start, a finish or a goal.
Prop gate(const GateStyle& style = {});

/// A glowing striped half ring for a checkpoint. Nothing of it is solid.
Prop arch(float width = 12, Color color = palette::signalYellow);

/// Not solid; give its `body` to an object with a `Rigidbody` for one that can be knocked over.
Prop trafficCone();

/// A round bale in white wrapping, 1.4 m across.
Prop hayBale();

/// A striped board on trestles, 2.4 m wide.
Prop roadBlock();

} // namespace kickstand
