/*
 * Renders the game's tunes from scores written as text. `tuneClip` picks a score and makes a clip
 * whose samples are filled by a `Band`, which walks each line of the score, turns its characters
 * into notes and mixes them into the loop. Each distinct note is synthesised once per `Band` and
 * then added wherever it is struck. The final `setLoudness` sets the overall level, so the gains
 * given to the instruments matter only in proportion to one another.
 */
#include "content/sounds/tunes.h"

#include "content/sounds/synth.h"
#include "platform/core/assets.h"
#include "shared/keys.h"

#include <array>
#include <map>

namespace kickstand {

namespace {

// Sixteen bars of eight quavers make 128 steps, so a score needs 16 chords and a melody of 128
// characters.
constexpr int kBars = 16;
constexpr int kStepsPerBar = 8;
constexpr float kLoudness = 0.2f;

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};

/// A line of music has a character for each quaver: a degree of the scale to strike (1 to 9, and "a" for the
/// tenth), "-" to hold it, or "." to rest. The one-bar lines repeat, and count from the root of each chord.
struct Score {
    float tempo; ///< Crotchets a minute.
    float swing; ///< How late every second quaver comes, in quavers.
    // A note number as `hertzOf` takes it.
    int keynote;
    Scale scale;
    std::string_view chords; ///< The degree of each bar's root.
    std::string_view melody;
    // In the keys and drum lines a digit only marks a strike; in the bass line it also chooses the
    // note.
    std::string_view keys, bass, kick, snare, hats;
};

/// In the order of Tune.
// clang-format off
constexpr Score kScores[] = {
    {.tempo = 104,
     .swing = 0,
     .keynote = 62,
     .scale = kMajor,
     .chords = "1564154164156455",
     .melody = "3-5-8--5" "7-5-2--." "3-6-8-76" "6--4-..." "3-5-8-9a" "9-7-5--." "6-8-6-54" "3---...."
               "8-8a-8-6" "8--6-4-." "5-58-5-3" "5--2-..." "8-8a-8-6" "8-6-4-6-" "5-7-9---" "7-5-2-..",
     .keys = "1--1--1-",
     .bass = "1--11-5-",
     .kick = "1..11...",
     .snare = "..1...1.",
     .hats = "11111111"},
    {.tempo = 116,
     .swing = 0,
     .keynote = 69,
     .scale = kMinor,
     .chords = "1637163741674165",
     .melody = "5.5.3-1." "6-.8-6-." "5.5.7-5." "4--2-..." "5.5.3-1." "6-.8-a-8" "7-5-3-5-" "4-2-7-.."
               "8--6-4-6" "5---3-.." "6--8-a-8" "9---7-.." "8--6-4-6" "5-8-5-3-" "3--1-3-6" "5---....",
     .keys = ".1.1.1-.",
     .bass = "1.181.15",
     .kick = "1.1.1.1.",
     .snare = "..1...1.",
     .hats = ".1.1.1.1"},
    {.tempo = 92,
     .swing = 0.25f,
     .keynote = 65,
     .scale = kMajor,
     .chords = "4321432525162511",
     .melody = "6-8-a--8" "7--5-..." "4-6-8-64" "5--3-..." "6-8-a-98" "7-5-7-9-" "8-6-4-2-" "5---...."
               "..468-6-" "7-9-7-5-" "3-5-7---" "6--3-..." "..468-a-" "9--7-5-7" "8-------" "........",
     .keys = "1--1----",
     .bass = "1--5-.8.",
     .kick = "1....1..",
     .snare = "..1...1.",
     .hats = "1.111.11"},
};
// clang-format on

/// Makes the sound of one note that is held for `seconds`.
using Instrument = Signal (*)(float hertz, float seconds);

/// How long a note rings on once it is let go.
constexpr float kRelease = 0.18f;

// The length is ignored: the bell decays by itself until `Band::record` fades it out.
Signal bells(float hertz, float) {
    return [=](float t) { return chime(t, hertz, 0.45f); };
}

// A sine whose phase is pushed by another of the same pitch. As the push dies away, the bright
// attack mellows into a plain sine.
Signal electricPiano(float hertz, float) {
    return [=](float t) {
        const float bark = 1.3f * struck(t, 0.35f) * sine(t, hertz);
        return std::sin(2 * kPi * hertz * t + bark) * struck(t, 0.9f, 0.006f);
    };
}

// The oscillator and filter live inside the signal, so each recorded note starts with fresh ones.
// The `held` envelope reaches silence at `seconds`, which leaves nothing to ring during
// `kRelease`.
Signal bassGuitar(float hertz, float seconds) {
    return [=, string = Oscillator(), tone = Filter()](float t) mutable {
        const float plucked = tone.lowPass(string.saw(hertz), 260 + 600 * struck(t, 0.08f));
        return plucked * struck(t, 0.8f, 0.005f) * held(t, 0.001f, 0.06f, seconds);
    };
}

Signal kickDrum(float, float) {
    return [](float t) { return thump(t, 54, 0.07f); };
}

Signal snareDrum(float, float) {
    return [noise = Noise(), wires = Filter()](float t) mutable {
        return wires.bandPass(noise(), 2400, 0.7f) * struck(t, 0.05f) + 0.35f * thump(t, 185, 0.03f);
    };
}

Signal hiHat(float, float) {
    return [noise = Noise(), cymbal = Filter()](float t) mutable {
        return cymbal.bandPass(noise(), 8500, 1.2f) * struck(t, 0.022f);
    };
}

/// Plays a score into a loop. What rings past the end is heard at the beginning.
class Band {
public:
    Band(const Score& score, Samples& loop) : score_(score), loop_(loop) {}

    // Notes are added to what the loop already holds, so it must start out silent.
    void play() {
        forEachNote(score_.melody, [&](int step, int degree, int length) {
            strike(bells, pitchOf(degree), step, length, 0.42f);
            strike(bells, pitchOf(degree), step + 3, 1, 0.08f); // an echo
        });
        // Every second degree from the root makes a triad, folded into the octave from note 55 so
        // that chords stay close together. In the first tune's opening bar 62, 66 and 69 become
        // 62, 66 and 57.
        forEachNote(score_.keys, [&](int step, int, int length) {
            for (const int interval : {0, 2, 4})
                strike(electricPiano, withinOctave(pitchOf(rootAt(step) + interval), 55), step, length,
                       0.14f);
        });
        // Only the root is folded; the degree keeps its distance from it, so an "8" still sounds
        // an octave above a "1". In the first tune's second bar the root 69 becomes 45, and a "5"
        // above it is 52.
        forEachNote(score_.bass, [&](int step, int degree, int length) {
            const int root = pitchOf(rootAt(step));
            strike(bassGuitar, withinOctave(root, 36) + pitchOf(rootAt(step) + degree) - root, step, length,
                   0.45f);
        });
        drum(score_.kick, kickDrum, 0.5f);
        drum(score_.snare, snareDrum, 0.35f);
        drum(score_.hats, hiHat, 0.16f);
    }

private:
    /// Degrees count from 0 here.
    void forEachNote(std::string_view line,
                     const std::function<void(int step, int degree, int length)>& visit) {
        // Wrapping by the line's own size makes a one-bar line repeat and lets a hold run on past
        // the end of a line.
        const auto at = [&](int step) { return line[step % line.size()]; };
        for (int step = 0; step < kBars * kStepsPerBar; ++step) {
            if (at(step) == '-' || at(step) == '.')
                continue;
            int length = 1;
            // "1--1--1-" gives strikes at steps 0, 3 and 6, with lengths 3, 3 and 2. The count
            // always ends, as the struck character itself comes round again.
            while (at(step + length) == '-')
                ++length;
            visit(step, at(step) == 'a' ? 9 : at(step) - '1', length);
        }
    }

    // Drums have no pitch, so 0 stands in for it. Strikes on odd steps are softer, at 0.7 of the
    // gain.
    void drum(std::string_view line, Instrument instrument, float gain) {
        forEachNote(
            line, [&](int step, int, int) { strike(instrument, 0, step, 1, step % 2 ? 0.7f * gain : gain); });
    }

    void strike(Instrument instrument, int pitch, int step, int length, float gain) {
        // A crotchet lasts 60 / tempo seconds and a quaver half of that.
        const float quaver = 30 / score_.tempo;
        // Gain is left out of the key because it is applied in mixing, so loud and soft strikes
        // share one recording.
        Samples& note = notes_[instrument][{pitch, length}];
        if (note.empty())
            note = record(instrument, pitch, float(length) * quaver);
        // With a swing of 0.25 at tempo 92, odd steps come about 0.08 s late.
        const auto start = std::size_t((float(step) + (step % 2 ? score_.swing : 0)) * quaver * kSampleRate);
        for (std::size_t i = 0; i < note.size(); ++i)
            loop_[(start + i) % loop_.size()] += gain * note[i];
    }

    static Samples record(Instrument instrument, int pitch, float seconds) {
        const Signal signal = instrument(hertzOf(pitch), seconds);
        Samples note(std::size_t((seconds + kRelease) * kSampleRate));
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float t = float(i) * kSampleTime;
            note[i] = signal(t) * (1 - smoothStep(seconds, seconds + kRelease, t));
        }
        return note;
    }

    int rootAt(int step) const { return score_.chords[step / kStepsPerBar] - '1'; }
    // Degrees past the seventh move up an octave: in the first tune degree 9 is 62 + 12 + 4 = 78.
    // The degree must not be negative.
    int pitchOf(int degree) const { return score_.keynote + 12 * (degree / 7) + score_.scale[degree % 7]; }
    // `pitch` must be at least `lowest`, since the remainder of a negative number is negative and
    // would land below the octave.
    static int withinOctave(int pitch, int lowest) { return lowest + (pitch - lowest) % 12; }

    const Score& score_;
    Samples& loop_;
    std::map<Instrument, std::map<std::pair<int, int>, Samples>> notes_; ///< By pitch and length.
};

} // namespace

ClipPtr tuneClip(Assets& assets, Tune tune) {
    const Score& score = kScores[int(tune)];
    return assets.get(joined("tune", tune), [&] {
        // The clip's length uses the same quaver as `strike`, so step 128 would fall where step 0
        // does. The score is captured by value, and the `Band` refers to that copy while it plays.
        return Clip(kBars * kStepsPerBar * 30 / score.tempo, [score](Samples& loop) {
            Band(score, loop).play();
            setLoudness(loop, kLoudness);
        });
    });
}

} // namespace kickstand
