/*
 * Drives the pitch and volume of a looping whistle from a counter that climbs by one in each fixed
 * step under throttle. Spooling waits for ready, which findparts sets once it has found the bike.
 * When the bike object is gone, fixedUpdate mutes the whistle and sends findparts again, which
 * waits a second and starts from zero.
 */
#include "riding/sound/turbo_sound.h"

#include "riding/bike_control.h"
#include "riding/sound/sound_player.h"
#include "shared/stored.h"

namespace kickstand {

namespace {

constexpr int kFirstTurboStage = 2;
constexpr int kFullSpool = 100;
constexpr int kLeastSpoolToBlowOff = 2;
constexpr float kLeastRpm = 10;
// At the full spool of 100 the pitch is 0.5 + 0.5 = 1 and the volume 0.2 + 0.6 = 0.8.
constexpr float kRestingPitch = 0.5f, kPitchPerSpool = 0.005f;
constexpr float kRestingVolume = 0.2f, kVolumePerSpool = 0.006f;

} // namespace

void turbosound::start() {
    moponumero = storedPartStage(prefs(), PartSlot::Intake, storedModel(prefs()));
    if (moponumero < kFirstTurboStage) {
        object().destroy();
        return;
    }
    object().get<AudioSource>().play();
    sound3 = find("sound1");
    send("findparts");
}

void turbosound::fixedUpdate() {
    AudioSource& whistle = object().get<AudioSource>();
    if (!kaasupolin && !searching_) { // a restart has replaced the bike
        whistle.volume = 0;
        resettt();
    }
    if (!ready)
        return;
    spool();
    whistle.pitch = kRestingPitch + kPitchPerSpool * float(laskuri);
    whistle.volume = kRestingVolume + kVolumePerSpool * float(laskuri);
}

Operations turbosound::operations() const {
    static constexpr Operation table[] = {operation<&turbosound::findparts>("findparts")};
    return table;
}

void turbosound::resettt() {
    ready = false;
    send("findparts");
}

Sequence turbosound::findparts() {
    // Keeps fixedUpdate from sending another search in every step of the wait.
    searching_ = true;
    co_await wait(1);
    searching_ = false;
    kaasupolin = tryFind("mopo");
    laskuri = 0;
    ready = bool(kaasupolin);
}

void turbosound::spool() {
    const BikeControl* bike = kaasupolin.tryGet<BikeControl>();
    if (!bike)
        return;
    if (bike->accelFwd > 0 && bike->motorRPM > kLeastRpm) {
        laskuri += laskuri < kFullSpool;
        return;
    }
    // A spool of 1 is dropped without a sound. Zeroing the counter below gives one blow-off for
    // each release.
    if (laskuri >= kLeastSpoolToBlowOff)
        sound3.get<sound1>().soitablowoff();
    laskuri = 0;
}

} // namespace kickstand
