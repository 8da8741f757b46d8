// The windows and objects that reach beyond the game itself.
#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// The garage's day counter, privacy notice, promo panel and rating prompt.
void addPrompts(Object canvas);

/// "eventtracker", bound to those of the canvas's buttons that have an event. Call it last.
void addAnalytics(Object canvas);

} // namespace kickstand
