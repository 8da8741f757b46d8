#pragma once

#include "platform/audio/clip.h"

#include <string_view>

namespace kickstand {

class Assets;

enum class EngineVoice {
    Moped,     ///< A small two-stroke with a ringing pipe.
    Scooter,   ///< A small, well muffled single.
    Motocross, ///< A racing two-stroke.
    Thumper,   ///< A big four-stroke single.
    VTwin,
    ParallelTwin,
    Four, ///< Four cylinders in line.
    Quad,
};

/// "moped", "scooter", "motocross", "thumper", "vtwin", "paralleltwin", "four" or "quad"; any other throws.
EngineVoice engineVoiceNamed(std::string_view name);

struct EngineClips {
    ClipPtr start; ///< Cranks, catches, and has settled to the idle after a second.
    ClipPtr idle;  ///< A loop for pitch 1.
    ClipPtr low;   ///< A loop with the throttle shut.
    ClipPtr high;  ///< A loop with the throttle open.
    ClipPtr blip;  ///< One twist of the throttle.
};

/// `low` and `high` are made to be at the top of the engine's revs when they are played at `topPitch`.
EngineClips engineClips(Assets& assets, EngineVoice voice, float topPitch = 2.1f);

} // namespace kickstand
