/*
 * Steps through three tunes, one for each start, by saving the number of the next.
 */
#include "riding/sound/music.h"

#include "platform/audio/audio_source.h"
#include "platform/prefs/prefs.h"

namespace kickstand {

namespace {

constexpr std::string_view kNextTuneKey = "musa";
constexpr int kTuneCount = 3;

} // namespace

void musat::start() {
    AudioSource& source = object().get<AudioSource>();
    if (prefs().has(kNextTuneKey)) {
        const int stored = prefs().getInt(kNextTuneKey);
        // A stored 3 becomes 0, which plays musa3 and saves 1, so the numbers run 2, 3, 1.
        musanumero = stored >= kTuneCount ? 0 : stored;
        source.clip = musanumero == 1 ? musa1 : musanumero == 2 ? musa2 : musa3;
    }
    prefs().setInt(kNextTuneKey, musanumero + 1);
    source.play();
}

} // namespace kickstand
