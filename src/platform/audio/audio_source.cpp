/*
 * Keeps each source's list of voices: playing adds to it, advancing moves the voices on and drops
 * those that have ended, and disabling empties it. Sources and listeners enter the world's audio
 * when enabled and leave it when disabled, so it holds no pointer to one that is off.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/world.h"

#include <algorithm>

namespace kickstand {

void AudioSource::play() {
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    begin(clip, false);
}

void AudioSource::playOneShot(const ClipPtr& shot) {
    begin(shot, true);
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return !hasEnded(voice); });
}

bool AudioSource::isPlaying(const ClipPtr& sound) const {
    return std::ranges::any_of(voices_,
                               [&](const Voice& voice) { return voice.clip == sound && !hasEnded(voice); });
}

void AudioSource::onEnable() {
    world().audio().sources_.add(*this);
    if (playOnWake)
        play();
}

void AudioSource::onDisable() {
    stop();
    world().audio().sources_.remove(*this);
}

void AudioSource::begin(const ClipPtr& sound, bool oneShot) {
    // The number is new for each voice in the world, so the mixer starts a clip that is played
    // again afresh instead of carrying on with the old channel.
    if (sound && isLive())
        voices_.push_back({++world().audio().voicesBegun_, sound, oneShot});
}

bool AudioSource::hasEnded(const Voice& voice) const {
    return voice.seconds >= voice.clip->length() || (!voice.oneShot && voice.clip != clip);
}

void AudioSource::advance(float seconds) {
    for (Voice& voice : voices_) {
        // A pitch of 0 or less holds the voice where it is; time never runs backwards.
        voice.seconds += pitch > 0 ? seconds * pitch : 0;
        // Wrapped before the check for ended voices, so a loop does not run out: 2.1 seconds into
        // a clip of 2 becomes 0.1.
        if (loops(voice))
            voice.seconds = std::fmod(voice.seconds, voice.clip->length());
    }
    std::erase_if(voices_, [&](const Voice& voice) { return hasEnded(voice); });
}

void AudioListener::onEnable() {
    world().audio().listeners_.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(world().audio().listeners_, this);
}

} // namespace kickstand
