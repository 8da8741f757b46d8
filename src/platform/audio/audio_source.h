#pragma once

#include "platform/audio/clip.h"
#include "platform/core/component.h"

#include <optional>

namespace kickstand {

/// How a sound fades with its distance from the listener, in metres.
struct Falloff {
    float fullWithin = 8;
    float silentBeyond = 120;
};

struct AudioSourceSettings {
    ClipPtr clip; ///< Changing it ends the playing of the old one.
    bool loop = false;
    bool playOnWake = false; ///< Plays `clip` whenever the source becomes live.
    float volume = 1;        ///< Limited to 0..1; one-shots follow it too.
    float pitch = 1;         ///< Playing speed; 2 is an octave up.
    bool mute = false;
    std::optional<Falloff> falloff; ///< Without one, the sound is as loud everywhere.
};

/// Plays its own clip, and any number of one-shots over it. Its settings are fields that may change at any
/// time. It keeps time by the world's frames, paused ones included, whether or not anything is heard.
///
///     object.add<AudioSource>(AudioSourceSettings{.clip = siren, .loop = true, .playOnWake = true});
class AudioSource : public Component, public AudioSourceSettings {
public:
    explicit AudioSource(AudioSourceSettings settings = {}) : AudioSourceSettings(std::move(settings)) {}

    /// Starts `clip` from its beginning. Playing does nothing without a clip, or while the source is not
    /// live.
    void play();
    void playOneShot(const ClipPtr& shot);

    /// Ends the clip and the one-shots.
    void stop() { voices_.clear(); }

    /// Whether anything is sounding, one-shots included.
    bool isPlaying() const;
    bool isPlaying(const ClipPtr& sound) const;

private:
    friend class Audio;

    struct Voice {
        std::uint64_t id;
        ClipPtr clip;
        bool oneShot;
        double seconds = 0; ///< Into the clip.
    };

    void onEnable() override;
    void onDisable() override;

    void begin(const ClipPtr& sound, bool oneShot);
    bool loops(const Voice& voice) const { return loop && !voice.oneShot; }
    bool hasEnded(const Voice& voice) const;
    void advance(float seconds);

    std::vector<Voice> voices_;
};

/// The ears for sources with a falloff; it belongs on the camera. The one that became live last is used, and
/// without any those sources are not heard.
class AudioListener : public Component {
    void onEnable() override;
    void onDisable() override;
};

} // namespace kickstand
