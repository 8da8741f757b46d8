#pragma once

namespace kickstand {

/// How a model's engine note follows its revolutions.
struct EnginePitch {
    float atIdle = 1.2f; ///< Before the factor; below 1 the note starts to rise only above idle.
    float factor = 1;
    float cap = 2.1f; ///< Of the pulling engine's loop.

    static EnginePitch of(int model);

    /// `revs` is 0 at idle and 1 where the automatic box changes up.
    float at(float revs) const;
};

} // namespace kickstand
