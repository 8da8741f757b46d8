/*
 * Synthesises the game's short sounds from noise, oscillators and filters. `effectClip` is the way
 * in: it asks the assets for a clip under a key made from the effect, and passes `makeEffect`
 * along to build it. `makeEffect` pairs a patch, which turns a time in seconds into one sample,
 * with a length and a loudness. Most patches also get a rack whose parts carry state from one
 * sample to the next, so the samples have to be computed in order.
 */
#include "content/sounds/effects.h"

#include "content/sounds/synth.h"
#include "platform/core/assets.h"
#include "shared/keys.h"

#include <stdexcept>

namespace kickstand {

namespace {

/// The parts that an effect has to hand, each for one use a sample.
struct Rack {
    // May be drawn on several times a sample, as `nitro` does for its jet and its flame.
    Noise noise;
    // `sine` and `saw` are given a pitch but no time, so an oscillator keeps its own phase. Two
    // tones from one oscillator would push each other's phase along, which is why `skidStreet`
    // uses all three.
    Oscillator wave[3];
    Filter filter[4];
};

// Binds a patch to a rack of its own. The rack lives inside the closure, so its state lasts from
// sample to sample but is not shared with another clip; the lambda is `mutable` because each call
// changes it.
template <class Patch>
Signal patched(Patch patch) {
    return [patch, rack = Rack()](float t) mutable { return patch(t, rack); };
}

// For sounds that play once. A patch that shapes its own ending has to reach it within `seconds`,
// or it is cut short.
template <class Patch>
Clip effectOf(float seconds, float loudness, Patch patch) {
    return oneShotOf(seconds, loudness, patched(patch));
}

// The pitch glides from 620 to 950 Hz in the first 0.03 s, under a faint tick of noise.
float button(float t, Rack& r) {
    return r.wave[0].sine(620 + 330 * smoothStep(0, 0.03f, t)) * struck(t, 0.018f, 0.002f) +
           0.3f * r.filter[0].bandPass(r.noise(), 3000) * struck(t, 0.003f);
}

// Subtracting from `t` delays a part: the drawer comes at once, the clank at 0.02 s and the chimes
// at 0.05 and 0.13 s. Until then the helpers get a negative time, and the patches count on silence
// from them there.
float cash(float t, Rack& r) {
    const float drawer = r.filter[0].bandPass(r.noise(), 2400) * struck(t, 0.025f);
    return drawer + 0.3f * clank(t - 0.02f, 2900, 0.05f) + 0.6f * chime(t - 0.05f, hertzOf(88), 0.08f) +
           chime(t - 0.13f, hertzOf(93), 0.16f);
}

// Has no use for the rack, but takes it because `patched` passes one to every patch.
float downgrade(float t, Rack&) {
    return chime(t, hertzOf(69), 0.06f) + chime(t - 0.1f, hertzOf(62), 0.08f);
}

// Two rattles of the can, then the hiss from 0.18 s. The hiss is over 0.6 s later, at 0.78 s, just
// inside the clip's 0.8 s.
float spray(float t, Rack& r) {
    const float rattle = clank(t, 1900, 0.02f) + clank(t - 0.09f, 2050, 0.02f);
    return 0.7f * rattle + r.filter[0].bandPass(r.noise(), 6000, 1.2f) * held(t - 0.18f, 0.03f, 0.15f, 0.6f);
}

float shutter(float t, Rack& r) {
    // One filter serves both clicks; its pitch drops at 0.08 s, the moment the second click
    // starts. Move one time and the other has to follow, along with the clank.
    const float blades = r.filter[0].bandPass(r.noise(), t < 0.08f ? 3400 : 2100, 1.5f);
    return blades * (struck(t, 0.012f) + struck(t - 0.08f, 0.02f)) + 0.3f * clank(t - 0.08f, 800, 0.025f);
}

struct Note {
    float start;
    int pitch;
};

// The notes that start together with the last one in the list ring longer, as the closing chord.
// In `FanfareChord` the three at 0.18 s get 0.28 and the two at 0 get 0.12. So the list must end
// with a note of the closing chord, and its starts must be written alike, since they are compared
// exactly.
Clip fanfare(std::vector<Note> notes) {
    return oneShotOf(1.6f, 0.17f, [notes](float t) {
        float sum = 0;
        for (const Note& note : notes)
            sum +=
                chime(t - note.start, hertzOf(note.pitch), note.start == notes.back().start ? 0.28f : 0.12f);
        return sum;
    });
}

// The spring's tone rises with time, from 380 Hz to 545 Hz when it fades out at 0.11 s; the stand
// knocks home at 0.1 s, just before that.
float kickstandUp(float t, Rack& r) {
    const float spring = r.wave[0].sine(380 + 1500 * t) * held(t, 0.02f, 0.05f, 0.11f);
    return 0.08f * spring + clank(t - 0.1f, 540, 0.06f) + 0.5f * thump(t - 0.1f, 120, 0.03f);
}

float gearChange(float t, Rack& r) {
    return 0.5f * clank(t, 1150, 0.015f) + 0.7f * clank(t - 0.035f, 430, 0.03f) +
           thump(t - 0.035f, 110, 0.02f) +
           0.5f * r.filter[0].bandPass(r.noise(), 2000) * struck(t - 0.035f, 0.008f);
}

// The jet's band climbs from 700 to 2400 Hz in half a second. The envelope ends at 4.2 s, which is
// also the clip's length in `makeEffect`, so change both together.
float nitro(float t, Rack& r) {
    const float jet = r.filter[0].bandPass(r.noise(), 700 + 1700 * smoothStep(0, 0.5f, t), 0.8f);
    const float flame = r.filter[1].lowPass(r.noise(), 220);
    return (jet + 4 * flame) * held(t, 0.06f, 0.2f, 4.2f) + 0.6f * thump(t, 70, 0.08f);
}

float turbo(float t, Rack& r) {
    // Five wobbles a second make ten whole ones in the two-second loop, so the wobble ends where
    // it began.
    const float whistle = 3200 + 12 * sine(t, 5);
    return r.wave[0].sine(whistle) + 0.2f * r.wave[1].sine(1.5f * whistle) +
           4 * r.filter[0].bandPass(r.noise(), 3200, 3);
}

float blowOff(float t, Rack& r) {
    // The flutter fades in between 0.05 and 0.15 s and slows as it goes, from 26 Hz towards 15 Hz
    // at the clip's end. The factor stays between 0.3 and 1.7, so it varies the loudness without
    // ever silencing the hiss.
    const float flutter = 1 + 0.7f * smoothStep(0.05f, 0.15f, t) * r.wave[0].sine(26 - 18 * t);
    return r.filter[0].bandPass(r.noise(), 4200 - 4000 * t, 2.5f) * flutter * struck(t, 0.14f, 0.008f);
}

// The filter's cutoff falls back to 500 Hz faster than the loudness fades, so a bright crack turns
// into a dull boom. `tanh` rounds off the peaks and keeps the sum within -1..1.
float backfire(float t, Rack& r) {
    const float blast = r.filter[0].lowPass(r.noise(), 500 + 6000 * struck(t, 0.025f));
    return std::tanh(4 * blast * struck(t, 0.06f) + 1.5f * thump(t, 75, 0.05f));
}

float landing(float t, Rack& r) {
    const float chirp = r.filter[0].bandPass(r.noise(), 1300, 12) * held(t, 0.01f, 0.08f, 0.12f);
    return thump(t, 80, 0.06f) + 2 * chirp + 0.25f * clank(t - 0.02f, 390, 0.05f);
}

float bump(float t, Rack& r) {
    return thump(t, 95, 0.05f) + 0.6f * clank(t, 310, 0.08f) +
           1.5f * r.filter[0].lowPass(r.noise(), 1400) * struck(t, 0.035f);
}

/// The blow, three ever lighter bounces, and the slide that scatters small parts.
float crash(float t, Rack& r) {
    // `sum` gathers the finished blows, `crunch` only their envelopes. The noise for the crunch is
    // filtered once, after the loop: inside it, one filter would be advanced four times a sample.
    float sum = 0, crunch = 0, weight = 1;
    for (const float hit : {0.0f, 0.21f, 0.47f, 0.66f}) {
        // Later blows are lighter and higher: the weights are 1, 0.55, 0.30 and 0.17, and the
        // clanks lie at 270, 358, 467 and 547 Hz.
        sum += weight * (thump(t - hit, 62, 0.09f) + 0.9f * clank(t - hit, 270 + 420 * hit, 0.16f));
        crunch += weight * struck(t - hit, 0.08f);
        weight *= 0.55f;
    }
    const float slide = r.filter[0].bandPass(r.noise(), 1500 - 500 * t, 2) * held(t, 0.2f, 1, 1.3f);
    const float debris = r.filter[1].bandPass(r.noise.crackle(70), 3800, 25) * struck(t, 0.4f);
    return std::tanh(sum + 2.5f * crunch * r.filter[2].lowPass(r.noise(), 2600) + 0.5f * slide + 30 * debris);
}

float plateClatter(float t, Rack&) {
    return clank(t, 820, 0.07f) + 0.7f * clank(t - 0.07f, 870, 0.06f) + 0.5f * clank(t - 0.16f, 790, 0.08f);
}

float plateScrape(float t, Rack& r) {
    // Drawn once and fed to all three filters, so that the same grains excite every resonance and
    // they sound like one plate.
    const float grit = 0.3f * r.noise() + 3 * r.noise.crackle(500);
    const float plate = r.filter[0].bandPass(grit, 1870, 14) + r.filter[1].bandPass(grit, 2950, 18) +
                        0.3f * r.filter[2].bandPass(grit, 4600, 3);
    return plate * held(t, 0.02f, 0.12f, 0.55f);
}

float tailLight(float t, Rack& r) {
    const float snap = r.filter[0].bandPass(r.noise(), 2600) * struck(t, 0.02f);
    return 2 * snap + clank(t - 0.03f, 2700, 0.05f) + 0.6f * clank(t - 0.13f, 3400, 0.05f) +
           0.4f * clank(t - 0.24f, 3050, 0.06f);
}

// Noise filtered down to a few dozen hertz serves as a slow random drift: one such drift bends the
// squeal's pitch, another its loudness. With no envelope here, the sound stays steady and can be
// started again when it ends.
float skidStreet(float t, Rack& r) {
    const float squeal = 880 + 25 * sine(t, 3.3f) + 1500 * r.filter[0].lowPass(r.noise(), 45);
    const float judder = 1 + 9 * r.filter[1].lowPass(r.noise(), 70);
    return judder * (r.wave[0].sine(squeal) + 0.5f * r.wave[1].sine(1.47f * squeal) +
                     0.25f * r.wave[2].sine(2 * squeal)) +
           2.5f * r.filter[2].bandPass(r.noise(), 1100, 0.9f);
}

// The time is unnamed because nothing here depends on it: the texture is the same throughout.
float skidDirt(float, Rack& r) {
    return r.filter[0].bandPass(r.noise(), 650, 0.6f) +
           5 * r.filter[1].bandPass(r.noise.crackle(700), 2300, 1.5f);
}

float rollStreet(float, Rack& r) {
    return r.filter[0].lowPass(r.noise(), 240) + 0.2f * r.filter[1].bandPass(r.noise(), 900);
}

float rollDirt(float, Rack& r) {
    return r.filter[0].lowPass(r.noise(), 300) +
           2.5f * r.filter[1].bandPass(r.noise.crackle(220), 1500, 1.5f);
}

// Two blasts, up to 0.16 s and from 0.22 to 0.67 s. Only the envelope pauses between them; the
// reeds and the filter run on.
float horn(float t, Rack& r) {
    const float reeds = r.wave[0].saw(415) + r.wave[1].saw(519);
    return r.filter[0].lowPass(reeds, 2300, 2) *
           (held(t, 0.01f, 0.02f, 0.16f) + held(t - 0.22f, 0.01f, 0.04f, 0.45f));
}

// The pitch swings between 650 and 1350 Hz. Four seconds must hold a whole number of sweeps for
// the loop to join up: 0.25 a second gives one and 3 gives twelve. `tanh` flattens the sine into a
// harsher tone, which the filter then softens.
Clip siren(float sweepsPerSecond) {
    return loopOf(4, 0.14f, patched([=](float t, Rack& r) {
                      const float tone = r.wave[0].sine(1000 + 350 * sine(t, sweepsPerSecond));
                      return r.filter[0].lowPass(std::tanh(2.5f * tone), 3000);
                  }));
}

float fire(float t, Rack& r) {
    const float roar = r.filter[0].lowPass(r.noise(), 200 + 700 * struck(t, 0.3f, 0.1f));
    return (roar + 3 * r.filter[1].bandPass(r.noise.crackle(45), 2200, 2)) * held(t, 0.08f, 0.9f, 1.6f);
}

/// An animal's call: its voice rises and falls while its mouth opens and shuts.
Clip call(float seconds, float hertz, float mouthHertz, float hoarseness) {
    return effectOf(seconds, 0.14f, [=](float t, Rack& r) {
        const float open = held(t, 0.35f * seconds, 0.65f * seconds, seconds);
        const float voice = r.wave[0].saw(hertz * (0.8f + 0.3f * open)) * (1 + hoarseness * sine(t, 38)) +
                            hoarseness * r.noise();
        const float mouth = mouthHertz * (0.6f + 0.6f * open);
        return (r.filter[0].bandPass(voice, mouth, 4) + 0.5f * r.filter[1].bandPass(voice, 2.2f * mouth, 5)) *
               held(t, 0.04f, 0.4f * seconds, seconds);
    });
}

Clip makeEffect(Effect effect) {
    // clang-format off
    switch (effect) {
    case Effect::Button:        return effectOf(0.12f, 0.09f, button);
    case Effect::Cash:          return effectOf(0.9f, 0.16f, cash);
    case Effect::Downgrade:     return effectOf(0.5f, 0.14f, downgrade);
    case Effect::Spray:         return effectOf(0.8f, 0.08f, spray);
    case Effect::Shutter:       return effectOf(0.22f, 0.1f, shutter);
    case Effect::FanfareRising: return fanfare({{0, 72}, {0.1f, 76}, {0.2f, 79}, {0.3f, 84}, {0.3f, 76}});
    case Effect::FanfareCall:   return fanfare({{0, 67}, {0.11f, 67}, {0.22f, 67}, {0.36f, 72}, {0.36f, 79}});
    case Effect::FanfareSteps:  return fanfare({{0, 76}, {0.12f, 74}, {0.24f, 79}, {0.42f, 84}, {0.42f, 72}});
    case Effect::FanfareChord:  return fanfare({{0, 71}, {0, 74}, {0.18f, 72}, {0.18f, 76}, {0.18f, 79}});
    case Effect::Kickstand:     return effectOf(0.4f, 0.08f, kickstandUp);
    case Effect::GearChange:    return effectOf(0.2f, 0.1f, gearChange);
    case Effect::Nitro:         return effectOf(4.2f, 0.2f, nitro);
    case Effect::Turbo:         return loopOf(2, 0.05f, patched(turbo));
    case Effect::BlowOff:       return effectOf(0.6f, 0.13f, blowOff);
    case Effect::Backfire:      return effectOf(0.4f, 0.36f, backfire);
    case Effect::Landing:       return effectOf(0.35f, 0.22f, landing);
    case Effect::Bump:          return effectOf(0.4f, 0.24f, bump);
    case Effect::Crash:         return effectOf(1.5f, 0.4f, crash);
    case Effect::PlateClatter:  return effectOf(0.5f, 0.14f, plateClatter);
    case Effect::PlateScrape:   return effectOf(0.55f, 0.11f, plateScrape);
    case Effect::TailLight:     return effectOf(0.5f, 0.13f, tailLight);
    case Effect::SkidStreet:    return effectOf(2, 0.1f, skidStreet);
    case Effect::SkidDirt:      return effectOf(2, 0.1f, skidDirt);
    case Effect::RollStreet:    return effectOf(1.5f, 0.05f, rollStreet);
    case Effect::RollDirt:      return effectOf(1.5f, 0.09f, rollDirt);
    case Effect::Horn:          return effectOf(0.7f, 0.17f, horn);
    case Effect::SirenWail:     return siren(0.25f);
    case Effect::SirenYelp:     return siren(3);
    case Effect::Fire:          return effectOf(1.6f, 0.16f, fire);
    case Effect::Meow:          return call(0.8f, 620, 1500, 0.03f);
    case Effect::ShortMeow:     return call(0.4f, 780, 1700, 0.03f);
    case Effect::Grunt:         return call(0.3f, 105, 520, 0.8f);
    case Effect::Squeal:        return call(0.55f, 1150, 2100, 0.5f);
    case Effect::Count:         break;
    }
    // clang-format on
    throw std::invalid_argument("there is no such effect");
}

} // namespace

ClipPtr effectClip(Assets& assets, Effect effect) {
    // The maker refers to this call's `effect`, so it must not be kept and run after the call
    // returns.
    return assets.get(joined("effect", effect), [&] { return makeEffect(effect); });
}

} // namespace kickstand
