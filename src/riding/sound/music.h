#pragma once

#include "platform/audio/clip.h"
#include "platform/core/behaviour.h"

namespace kickstand {

/// The music. Each scene that has it plays the next of three tunes on the audio source beside it, whose own
/// clip is for the very first start.
class musat : public Behaviour {
public:
    ClipPtr musa1, musa2, musa3;
    int musanumero = 1; ///< The tune that is playing; 0 is the third.

    void start() override;
};

} // namespace kickstand
