// The voice of a BikeControl's engine, and its backfires.
#include "riding/first_bike/engine_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "riding/bike_control.h"
#include "riding/sound/sound_player.h"

namespace kickstand {

namespace {

// Covers a fraction of the remaining way at each call. The clamp turns a target below 0 into
// silence.
void fade(AudioSource& loop, float volume, float rate) {
    loop.volume = clamp01(lerp(loop.volume, volume, rate));
}

} // namespace

EnginePitch EnginePitch::of(int model) {
    switch (model) {
    case 1: return {1, 1};
    case 3: return {1, 0.5f};
    case 5:
    case 18:
    case 20:
    case 23: return {1, 0.8f};
    case 28: return {1, 0.8f, 2.6f};
    case 7:
    case 17:
    case 21:
    case 24: return {0.7f, 0.7f, 0.8f};
    case 9: return {0.8f, 0.6f};
    case 11: return {1, 1.5f};
    case 22: return {1, 0.7f};
    default: return {};
    }
}

// The clamp comes before the factor, so a model with a factor under 1 can sound lower than pitch
// 1.
float EnginePitch::at(float revs) const {
    return clamp(revs + atIdle, 1, 10) * factor;
}

void blendEngine(const EngineLoops& loops, float pitch, float cap, bool pulling) {
    constexpr float kSlowFade = 0.1f, kFastFade = 0.2f, kIdleSilentAt = 1.8f;
    // Exact comparison works for a factor of 1, because the clamp in at() returns exactly 1 at the
    // bottom of its range.
    if (pitch == 1) {
        fade(loops.idle, 1, kSlowFade);
        fade(loops.low, 0.5f, kSlowFade);
        fade(loops.high, 0, kSlowFade);
        return;
    }
    // The idle fades out as the pitch rises: its target is 0.5 at pitch 1.3 and silence from 1.8
    // up.
    fade(loops.idle, kIdleSilentAt - pitch, kSlowFade);
    fade(loops.low, pulling ? 0 : 1, kFastFade);
    fade(loops.high, pulling ? 1 : 0, kFastFade);
    loops.high.pitch = std::min(pitch, cap);
    loops.low.pitch = pitch;
}

/// Blends three loops: the idle, the engine on the overrun (low) and the engine pulling (high).
void BikeControl::soundEngine() {
    constexpr float kShiftRecovery = 0.1f;
    const EnginePitch voice = EnginePitch::of(mopo);
    const float pitch =
        voice.at((motorRPM - bikeSetting.idleRPM) / (bikeSetting.shiftUpRPM - bikeSetting.idleRPM));
    shiftTime = moveTowards(shiftTime, 0, kShiftRecovery);
    // A pitch higher than the last one kept counts as pulling even with the throttle closed. After
    // a gear change `shiftTime` runs down from 0.5 by 0.1 a call, and until it reaches 0 the
    // overrun loop is heard.
    const bool pulling = (pitch > PitchDelay || accel > 0) && shiftTime == 0;
    blendEngine({*bikeSounds.IdleEngine, *bikeSounds.LowEngine, *bikeSounds.HighEngine}, pitch, voice.cap,
                pulling);
    if (pitch != 1)
        PitchDelay = pitch;
}

void BikeControl::loysaanyt() {
    constexpr float kLeastRpm = 4000;
    constexpr int kLeastCdiStage = 4, kOddsInGear = 4, kOddsOfSecondBang = 3; // one in that many
    if (motorRPM <= kLeastRpm || boughtcdi < kLeastCdiStage)
        return;
    // In neutral the dice are not thrown, so there the bang depends on `shadow` alone.
    if ((!NeutralGear && random().integer(0, kOddsInGear) != 1) || shadow == 0)
        return;
    backfire();
    if (random().integer(0, kOddsOfSecondBang) == 1)
        send("paukkee2");
}

Sequence BikeControl::paukkee2() {
    co_await wait(0.2f);
    backfire();
}

void BikeControl::backfire() {
    // A second bang leaves a flame that is still burning alone, but sounds all the same.
    if (auto& flame = tuli.child(0).setActive(true).get<ParticleSystem>(); !flame.isPlaying())
        flame.play();
    sound1->soitapauke();
}

} // namespace kickstand
