/*
 * Keeps the mute choice in the preferences and shows it on the button.
 */
#include "riding/sound/mute_button.h"

#include "platform/prefs/prefs.h"
#include "riding/sound/sound_player.h"
#include "shared/keys.h"

namespace kickstand {

void mutesound::start() {
    muteison = prefs().getInt(keys::muted) == 1;
    restoreListenerVolume(world());
    if (muteison)
        object().get<Image>().sprite = normal;
}

void mutesound::changevoice() {
    muteison = !muteison;
    // Saved before the call below, because restoreListenerVolume reads the flag from the
    // preferences.
    prefs().setInt(keys::muted, muteison);
    restoreListenerVolume(world());
    object().get<Image>().sprite = muteison ? normal : muted;
}

} // namespace kickstand
