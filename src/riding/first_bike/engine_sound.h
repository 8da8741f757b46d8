#pragma once

namespace kickstand {

class AudioSource;

/// How a model's engine note follows its revolutions.
struct EnginePitch {
    float atIdle = 1.2f; ///< Before the factor; below 1 the note starts to rise only above idle.
    float factor = 1;
    float cap = 2.1f; ///< Of the pulling engine's loop.

    static EnginePitch of(int model);

    /// `revs` is 0 at idle and 1 where the automatic box changes up.
    float at(float revs) const;
};

/// The three loops of an engine's voice.
struct EngineLoops {
    AudioSource& idle;
    AudioSource& low;  ///< On the overrun, the throttle shut.
    AudioSource& high; ///< Pulling.
};

/// One frame's blend of the loops for the note `pitch`, which is 1 at idle; the pulling loop goes no higher
/// than `cap`.
void blendEngine(const EngineLoops& loops, float pitch, float cap, bool pulling);

} // namespace kickstand
