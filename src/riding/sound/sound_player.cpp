/*
 * Plays the scene's effects through one audio source, so the methods share its pitch, volume and
 * loop flag. An effect that plays alone first stops the source, then goes through playOver, which
 * resets the pitch. Muting works on the listener instead and leaves the source's own settings
 * untouched.
 */
#include "riding/sound/sound_player.h"

#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/world.h"
#include "shared/keys.h"

namespace kickstand {

void restoreListenerVolume(World& world) {
    world.audio().setListenerVolume(world.prefs().getInt(keys::muted) == 1 ? 0 : 1);
}

/// Every scene has a player, so none can inherit the silence of the pause that it was started from.
void sound1::awake() {
    restoreListenerVolume(world());
}

void sound1::start() {
    source().playOneShot(startsound);
}

void sound1::soitaennatys() {
    // record4 is listed twice, which gives it two of the five entries.
    const ClipPtr byDraw[] = {record4, record2, record, record3, record4};
    playAlone(random().pick(byDraw));
}

void sound1::soitablowoff() {
    source().volume = 1;
    playAlone(blowoff);
}

void sound1::soitakumenpoltto() {
    loopOwnClip();
    source().pitch = 1;
}

// playAlone stops the source through this too, so such an effect also ends a burnout or idle loop.
void sound1::lopetakumenpoltto() {
    source().loop = false;
    source().stop();
}

Sequence sound1::idlesounds() {
    co_await wait(1);
    loopOwnClip();
}

void sound1::playAlone(const ClipPtr& clip) {
    lopetakumenpoltto();
    playOver(clip);
}

void sound1::playIfQuiet(const ClipPtr& clip) {
    if (!source().isPlaying())
        playAlone(clip);
}

void sound1::playOver(const ClipPtr& clip) {
    source().pitch = 1;
    source().playOneShot(clip);
}

void sound1::addEither(const ClipPtr& first, const ClipPtr& second) {
    playOver(random().integer(0, 2) == 1 ? first : second);
}

void sound1::loopOwnClip() {
    source().loop = true;
    source().play();
}

} // namespace kickstand
