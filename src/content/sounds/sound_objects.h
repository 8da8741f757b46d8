#pragma once

#include "content/sounds/engines.h"
#include "platform/core/object.h"

namespace kickstand {

class Scene;

/// An object with a `sound1` that has all its clips. Every scene needs one named "sound1".
Object addSoundPlayer(Scene& scene, std::string_view name = "sound1");

/// "music", which plays the next of the three tunes.
Object addMusic(Scene& scene);

/// "sound4", the turbo's whistle, for a ride scene.
Object addTurboSound(Scene& scene);

/// The child "Sounds" of a bike with a `BikeControl`: "Idle", "Low", "High", "NitroSound", "LowCrashSound",
/// "SwitchhGear" and "CrashSound". The engine is heard to start; `topPitch` is as for `engineClips`.
Object addBikeSounds(Object bike, EngineVoice voice, float topPitch = 2.1f);

} // namespace kickstand
