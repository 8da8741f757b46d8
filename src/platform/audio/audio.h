#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/component_list.h"

namespace kickstand {

class Mixer;
enum class SoundOutput;

/// Keeps the time of every audio source and tells the mixer, where there is one, what is to be heard.
class Audio {
public:
    Audio(World& world, SoundOutput output);
    ~Audio();

    /// The volume of everything, 0..1. It outlasts the scene.
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = clamp01(volume); }

    void update();

    /// The next frame's worth of the mix, left and right in turn. Only `SoundOutput::Memory` gives any.
    std::vector<float> mixFrame();

private:
    friend class AudioListener;
    friend class AudioSource;

    void mix(const AudioSource& source);

    ComponentList<AudioSource> sources_;
    std::vector<AudioListener*> listeners_;
    std::unique_ptr<Mixer> mixer_; ///< Null when nothing can be heard.
    std::uint64_t voicesBegun_ = 0;
    float listenerVolume_ = 1;
};

} // namespace kickstand
