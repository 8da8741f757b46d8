/*
 * Plays voices through OpenAL, to a device or into memory. In each frame `sound` is called for the
 * voices that are heard and then `endFrame` once, which silences and later frees the channels that
 * were left out. Clips are synthesised on other threads and kept as buffers as long as the mixer
 * lives, so a voice may start some frames after it was first asked for. The context is set for the
 * calling thread before sources or buffers are touched.
 */
#include "platform/audio/mixer.h"

#include "platform/core/math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace kickstand {

namespace {

// A fainter voice gets no channel, and one that already has a channel loses it as if it had ended.
constexpr float kFaintestGain = 0.001f;

/// A voice that has ended stays this long at no gain, so that the device ramps it down without a click.
constexpr int kFadeFrames = 6;

/// A voice that had to wait no longer than this for its samples still starts from the first of them.
constexpr float kToleratedDelay = 0.15f;

/// Radians from straight ahead of a voice that is panned fully to one side.
constexpr float kWidestAngle = radians(30);

std::vector<std::int16_t> synthesisePcm(const ClipPtr& clip) {
    const Samples samples = clip->synthesise();
    std::vector<std::int16_t> pcm(samples.size());
    // Clamped because a louder sample would not fit into 16 bits; 1 becomes 32767 and -1 becomes
    // -32767.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = std::int16_t(clamp(samples[i], -1, 1) * INT16_MAX);
    return pcm;
}

void apply(ALuint source, const VoiceState& state) {
    const float angle = state.pan * kWidestAngle;
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop);
    // Straight ahead is -z in OpenAL. The point stays at distance 1 whatever the angle, so panning
    // does not change the loudness by distance; a pan of 1 gives about (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

} // namespace

std::unique_ptr<Mixer> Mixer::toSpeakers() {
    return open(alcOpenDevice(nullptr), false);
}

std::unique_ptr<Mixer> Mixer::toMemory() {
    return open(alcLoopbackOpenDeviceSOFT(nullptr), true);
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, bool toMemory) {
    if (!device)
        return nullptr;
    // Names and values in pairs, ended by the 0 below. A loopback device has no format of its own,
    // so a mix to memory must name one.
    std::vector<ALCint> wishes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (toMemory)
        wishes.insert(wishes.end(), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    wishes.push_back(0);
    if (ALCcontext* context = alcCreateContext(device, wishes.data()))
        return std::unique_ptr<Mixer>(new Mixer(device, context, toMemory));
    // There is no mixer yet whose destructor would close the device.
    alcCloseDevice(device);
    return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool toMemory)
    : device_(device), context_(context), toMemory_(toMemory) {}

// Synthesis that is still running is waited for afterwards, because a future from `std::async`
// blocks when it is destroyed.
Mixer::~Mixer() {
    alcSetThreadContext(context_);
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    for (const auto& [voice, channel] : channels_)
        alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.name);
    alcSetThreadContext(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::sound(std::uint64_t voice, const ClipPtr& clip, const VoiceState& state) {
    if (!(state.gain > kFaintestGain))
        return;
    alcSetThreadContext(context_); // another world may have had this thread last
    if (const auto channel = channels_.find(voice); channel != channels_.end()) {
        channel->second.framesUnheard = 0;
        apply(channel->second.source, state);
    } else {
        begin(voice, clip, state);
    }
}

void Mixer::begin(std::uint64_t voice, const ClipPtr& clip, const VoiceState& state) {
    const ALuint buffer = bufferOf(clip);
    ALuint source = 0;
    if (buffer)
        alGenSources(1, &source);
    // Either the samples are not ready or OpenAL has no source left. The voice is not entered in
    // `channels_`, so the next frame tries again.
    if (!source)
        return;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    // A voice that is 0.1 seconds in starts from 0, and one that is 0.5 in joins at 0.5, in step
    // with the source's clock.
    alSourcef(source, AL_SEC_OFFSET, state.seconds > kToleratedDelay ? state.seconds : 0);
    apply(source, state);
    alSourcePlay(source);
    channels_[voice] = {.source = source};
}

/// The speakers never make a frame wait for synthesis; a mix to memory does, so that it repeats exactly.
unsigned Mixer::bufferOf(const ClipPtr& clip) {
    // The key shares ownership of the clip, so its address cannot pass to another clip while the
    // buffer exists.
    Buffer& buffer = buffers_[clip];
    if (buffer.name)
        return buffer.name;
    // The future is valid from here until its samples are taken, so voices that wait for the same
    // clip share one synthesis.
    if (!buffer.synthesis.valid())
        buffer.synthesis = std::async(std::launch::async, synthesisePcm, clip);
    if (toMemory_ || buffer.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const std::vector<std::int16_t> pcm = buffer.synthesis.get();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof pcm[0]),
                     kSampleRate);
    }
    return buffer.name;
}

void Mixer::endFrame() {
    alcSetThreadContext(context_);
    for (auto entry = channels_.begin(); entry != channels_.end();) {
        Channel& channel = entry->second;
        // `sound` sets the count to 0 and this function raises it to 1 in the same frame, so
        // finding 1 here means the first frame without the voice. The gain drops now, and the
        // source is freed in the sixth such frame, when the count reaches 7.
        if (channel.framesUnheard == 1)
            alSourcef(channel.source, AL_GAIN, 0);
        if (++channel.framesUnheard <= kFadeFrames) {
            ++entry;
        } else {
            alDeleteSources(1, &channel.source);
            entry = channels_.erase(entry);
        }
    }
}

std::vector<float> Mixer::render(int count) {
    if (!toMemory_)
        return {};
    // OpenAL counts pairs, the vector single floats: 100 pairs need 200.
    std::vector<float> mix(2 * count);
    alcRenderSamplesSOFT(device_, mix.data(), count);
    return mix;
}

} // namespace kickstand
