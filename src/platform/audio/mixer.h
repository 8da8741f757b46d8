#pragma once

#include "platform/audio/clip.h"

#include <future>
#include <unordered_map>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace kickstand {

/// How a voice sounds in this frame.
struct VoiceState {
    float seconds = 0; ///< Into the clip.
    float gain = 1;
    float pitch = 1;
    float pan = 0; ///< -1 is left and 1 is right.
    bool loop = false;
};

/// One world's OpenAL device. Each frame it is told of every voice that sounds, and fades out the rest. A
/// limiter keeps the sum from clipping.
class Mixer {
public:
    /// Null if the device cannot be opened.
    static std::unique_ptr<Mixer> toSpeakers();
    static std::unique_ptr<Mixer> toMemory();
    ~Mixer();

    void sound(std::uint64_t voice, const ClipPtr& clip, const VoiceState& state);
    void endFrame();

    /// The next `count` pairs of samples of a mixer to memory.
    std::vector<float> render(int count);

private:
    struct Channel {
        unsigned source = 0;
        int framesUnheard = 0;
    };

    struct Buffer {
        std::future<std::vector<std::int16_t>> synthesis;
        unsigned name = 0; ///< 0 until the samples are ready.
    };

    static std::unique_ptr<Mixer> open(ALCdevice_struct* device, bool toMemory);
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context, bool toMemory);

    unsigned bufferOf(const ClipPtr& clip);
    void begin(std::uint64_t voice, const ClipPtr& clip, const VoiceState& state);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    bool toMemory_;
    std::unordered_map<ClipPtr, Buffer> buffers_;
    std::unordered_map<std::uint64_t, Channel> channels_;
};

} // namespace kickstand
