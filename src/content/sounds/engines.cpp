#include "content/sounds/engines.h"

#include "content/sounds/synth.h"
#include "platform/core/assets.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace kickstand {

namespace {

struct EngineDesign {
    std::string_view name;
    int turnsPerCycle = 2; ///< Of the crank: 1 for a two-stroke.
    int cylinders = 1;
    std::array<float, 4> firings{}; ///< When each cylinder fires, 0..1 of a cycle.
    float topRpm;
    float pulseSeconds; ///< How long a cylinder takes to empty; shorter is harsher.
    float pipeHertz;    ///< The exhaust's lowest resonance.
    float pipeEcho;     ///< 0..1 of a pulse that comes back up the pipe.
    float bodyHertz;    ///< The silencer's ring.
    float mufflerHertz; ///< Above this, the open throttle's sound is damped.
    float rasp;         ///< The rush of gas in each pulse, against its pressure.
};

/// In the order of EngineVoice.
// clang-format off
constexpr EngineDesign kDesigns[] = {
    // name          turns cyl firings                  rpm    pulse    pipe echo   body  muffler rasp
    {"moped",        1,    1,  {0},                      9000, 0.0007f, 310, 0.62f, 1450, 3600,   0.9f},
    {"scooter",      1,    1,  {0},                      7200, 0.0014f, 215, 0.40f,  760, 1700,   0.6f},
    {"motocross",    1,    1,  {0},                     10400, 0.0005f, 240, 0.68f, 1900, 5200,   1.3f},
    {"thumper",      2,    1,  {0},                      8400, 0.0018f, 125, 0.55f,  520, 2600,   1.2f},
    {"vtwin",        2,    2,  {0, 0.4375f},             5600, 0.0020f,  88, 0.58f,  420, 2000,   0.9f},
    {"paralleltwin", 2,    2,  {0, 0.375f},              8400, 0.0014f, 140, 0.52f,  640, 2400,   0.8f},
    {"four",         2,    4,  {0, 0.245f, 0.5f, 0.755f}, 11200, 0.0007f, 190, 0.55f, 1150, 4000,  0.5f},
    {"quad",         2,    1,  {0},                      7000, 0.0020f, 105, 0.45f,  480, 1900,   1.0f},
};
// clang-format on

// Shares of the top revs. A bike at rest plays `low` at four sevenths of its top pitch, which is then an
// octave above the idle, just as `high` is an octave above `low`: so the loops blend as one engine.
constexpr float kLowRevs = 0.5f;
constexpr float kIdleRevs = kLowRevs * 4 / 7 / 2;

/// The resonances rise with the pitch of a loop; they are true at this share of its top pitch.
constexpr float kTruePitch = 0.8f;
constexpr float kLoopSeconds = 3;

constexpr float kLowestHertz = 170; ///< Loudness below this would be wasted on a small speaker.
constexpr float kCasingHertz = 1300;
constexpr float kClatter = 0.09f;

/// Cylinders that fire into a pipe and a silencer.
class Engine {
public:
    /// `scale` multiplies every resonance, for a sound that will be played at another pitch.
    explicit Engine(const EngineDesign& design, float scale = 1)
        : design_(design), scale_(scale), pipe_(std::size_t(kSampleRate / (2 * design.pipeHertz * scale))) {}

    /// The next sample. `throttle` is 0..1.
    float run(float rpm, float throttle) {
        turn(rpm, throttle);
        const float pulse =
            pulse_.lowPass(pressure_, scale_ * lerp(0.6f, 1.4f, throttle) / design_.pulseSeconds);
        const float rush =
            rush_.bandPass(noise_(), 1.5f * scale_ * design_.bodyHertz, 0.5f) / std::sqrt(scale_);
        const float exhaust = throughPipe(pulse * (1 + 2 * design_.rasp * rush));
        const float ring = body_.bandPass(exhaust, scale_ * design_.bodyHertz, 3);
        const float centred = centre_.highPass(exhaust + 3 * ring, scale_ * kLowestHertz);
        const float growl = std::tanh(centred * lerp(1.2f, 3, throttle));
        return muffler_.lowPass(growl, scale_ * design_.mufflerHertz * lerp(0.55f, 1, throttle)) + clatter();
    }

private:
    /// No two firings are alike, least of all with the throttle shut.
    void turn(float rpm, float throttle) {
        pressure_ *= 1 - scale_ * kSampleTime / design_.pulseSeconds;
        cycle_ += double(rpm) / 60 / design_.turnsPerCycle / kSampleRate;
        if (cycle_ < design_.firings[next_] + lateness_)
            return;
        const float unevenness = lerp(0.35f, 0.14f, throttle);
        pressure_ += (next_ % 2 ? 0.82f : 1) * (1 + unevenness * noise_());
        lateness_ = 0.04f * unevenness * noise_() / float(design_.cylinders);
        if (++next_ == design_.cylinders) {
            next_ = 0;
            cycle_ -= 1;
        }
    }

    /// Valves, chain and gears, which fill the silence between slow firings.
    float clatter() {
        const float cam = 0.5f + 0.5f * sine(float(cycle_), 3);
        return kClatter * (0.4f + cam * cam) * casing_.bandPass(noise_(), scale_ * kCasingHertz) /
               std::sqrt(scale_);
    }

    /// The open end sends each pulse back upside down and duller.
    float throughPipe(float input) {
        place_ = (place_ + 1) % pipe_.size();
        const float echo = pipeLoss_.lowPass(pipe_[place_], scale_ * design_.mufflerHertz);
        return pipe_[place_] = input - design_.pipeEcho * echo;
    }

    EngineDesign design_;
    float scale_;
    double cycle_ = 0;
    int next_ = 0;
    float lateness_ = 0;
    float pressure_ = 0;
    Samples pipe_;
    std::size_t place_ = 0;
    Noise noise_;
    Filter pulse_, rush_, pipeLoss_, body_, centre_, muffler_, casing_;
};

Clip steadyLoop(const EngineDesign& design, float rpm, float throttle, float scale, float loudness) {
    const float cycleSeconds = 60 * float(design.turnsPerCycle) / rpm;
    return loopOf(std::round(kLoopSeconds / cycleSeconds) * cycleSeconds, loudness,
                  [=, engine = Engine(design, scale)](float) mutable { return engine.run(rpm, throttle); });
}

Clip startUp(const EngineDesign& design) {
    constexpr float kCatch = 0.42f, kEnd = 1.5f;
    return oneShotOf(kEnd, 0.16f,
                     [=, engine = Engine(design), motor = Oscillator(), whine = Filter()](float t) mutable {
                         const float labour = sine(t, 11);
                         const float starter =
                             whine.bandPass(motor.saw(150 + 25 * labour), 900, 1.5f) * (1 + 0.5f * labour);
                         const float flare = held(t - kCatch, 0.14f, 0.45f, 0.62f);
                         const float running = smoothStep(kCatch - 0.05f, kCatch + 0.05f, t);
                         const float revs = lerp(0.06f, kIdleRevs, running) + 0.25f * flare;
                         return 0.5f * starter * held(t, 0.03f, 0.08f, kCatch + 0.08f) +
                                engine.run(revs * design.topRpm, flare) * lerp(0.25f, 1, running) *
                                    held(t, 0.01f, 0.5f, kEnd);
                     });
}

Clip throttleBlip(const EngineDesign& design) {
    constexpr float kEnd = 1.2f;
    return oneShotOf(kEnd, 0.2f, [=, engine = Engine(design)](float t) mutable {
        const float revs = lerp(kIdleRevs, 0.85f, held(t, 0.3f, 0.8f, 1.1f));
        return engine.run(revs * design.topRpm, held(t, 0.05f, 0.1f, 0.42f)) * held(t, 0.02f, 0.5f, kEnd);
    });
}

} // namespace

EngineVoice engineVoiceNamed(std::string_view name) {
    for (const EngineDesign& design : kDesigns)
        if (design.name == name)
            return EngineVoice(&design - kDesigns);
    throw std::invalid_argument(fmt::format("no engine voice is named \"{}\"", name));
}

EngineClips engineClips(Assets& assets, EngineVoice voice, float topPitch) {
    const EngineDesign& design = kDesigns[int(voice)];
    const float rpm = design.topRpm / topPitch;
    const float scale = 1 / (kTruePitch * topPitch);
    const auto clip = [&](std::string_view use, auto make) {
        return assets.get(fmt::format("{} {} {}", design.name, use, topPitch), make);
    };
    return {
        .start = clip("start", [&] { return startUp(design); }),
        .idle = clip("idle", [&] { return steadyLoop(design, kIdleRevs * design.topRpm, 0.1f, 1, 0.13f); }),
        .low = clip("low", [&] { return steadyLoop(design, kLowRevs * rpm, 0, scale, 0.1f); }),
        .high = clip("high", [&] { return steadyLoop(design, rpm, 1, scale, 0.22f); }),
        .blip = clip("blip", [&] { return throttleBlip(design); }),
    };
}

} // namespace kickstand
