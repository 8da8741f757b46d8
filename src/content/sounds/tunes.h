#pragma once

#include "platform/audio/clip.h"

namespace kickstand {

class Assets;

enum class Tune { SummerEvening, RingRoad, Workshop };

/// A loop of sixteen bars.
ClipPtr tuneClip(Assets& assets, Tune tune);

} // namespace kickstand
