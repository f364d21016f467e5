/*
 * Composes the parts of a looping song as lists of notes and renders them to samples. Pitches are
 * first chosen as steps of a major scale, where 0 is the tonic and 7 the tonic an octave up, and
 * ScaleMidi turns them into MIDI notes at the end. The melody comes from two-bar motifs that are
 * stored and fitted to new chords when they return; bass, arpeggio and chords follow the same
 * harmony bar by bar. Times are in beats, four to a bar, until RenderSong converts them to seconds
 * and frames.
 */
#include "tools/sound_gen/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace tools::sound_gen {

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kStepsPerBar = 16;  // sixteenths

// The remainder of a negative number is negative in C++, so 7 is added: -2 gives 5, the sixth note
// of the scale an octave down.
int Mod7(int x) {
    return ((x % 7) + 7) % 7;
}

// A chord is named by the scale step of its root, and its tones lie 0, 2 and 4 steps above it in
// any octave. For chord 4, step 8 counts (distance 4) and so does step 1 (-3 wraps to 4).
bool IsChordTone(int step, int chord) {
    const int d = Mod7(step - chord);
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to `step`; ties go the way the line is already moving.
int NearestChordTone(int step, int chord, int direction) {
    if (IsChordTone(step, chord)) return step;
    // Looks one step further out each round, trying the side of `direction` first; 0 counts as
    // upward. For chord 0, step 1 lies between two tones and becomes 2 going up or 0 going down,
    // while step 5 becomes 4 either way.
    for (int r = 1; r <= 3; ++r) {
        const int first = direction >= 0 ? step + r : step - r;
        const int second = direction >= 0 ? step - r : step + r;
        if (IsChordTone(first, chord)) return first;
        if (IsChordTone(second, chord)) return second;
    }
    return step;
}

// Bar rhythms as note lengths in sixteenths (a negative length is a rest); each sums to 16.
const std::vector<std::vector<int>>& Rhythms() {
    static const std::vector<std::vector<int>> r = {
        {4, 4, 4, 4},       {2, 2, 4, 2, 2, 4}, {6, 2, 4, 4},       {4, 2, 2, 4, 4},
        {2, 2, 2, 2, 4, 4}, {6, 6, 4},          {3, 3, 2, 3, 3, 2}, {4, 4, 2, 2, 4},
    };
    return r;
}

const std::vector<std::vector<int>>& Endings() {
    // Rhythms for a motif's second bar. The last one holds a rest of 4. Lengths must add up to 16
    // with rests counted as positive, or notes would spill into the next bar.
    static const std::vector<std::vector<int>> r = {{4, 4, 8}, {6, 2, 8}, {2, 2, 4, 8}, {4, 2, 2, -4, 4}};
    return r;
}

const std::vector<std::vector<int>>& Closings() {
    // Rhythms for the last bar of a closing unit; the final entry is the held note, so it is the
    // longest.
    static const std::vector<std::vector<int>> r = {{4, 4, 8}, {2, 2, 4, 8}, {6, 2, 8}, {4, 12}};
    return r;
}

struct MotifNote {
    int at;      // sixteenths from the motif's start
    int length;  // sixteenths
    int step;    // scale step the motif first had here
};

constexpr int kLow = -2;   // lowest melody step (below the tonic)
constexpr int kHigh = 11;  // highest

// Builds a two-bar shape that fits the chords at `firstBar`. Notes on the first or third beat land
// on chord tones, and the ones between walk the scale one step at a time. ComposeMelody later
// reuses the result over other chords.
std::vector<MotifNote> MakeMotif(const Harmony& h, int firstBar, int startStep, Rng& rng) {
    std::vector<MotifNote> m;
    const auto& r1 = Rhythms()[static_cast<std::size_t>(rng.Below(static_cast<int>(Rhythms().size())))];
    const auto& r2 = Endings()[static_cast<std::size_t>(rng.Below(static_cast<int>(Endings().size())))];
    int step = startStep;
    int direction = rng.Below(2) ? 1 : -1;
    int at = 0;
    for (int bar = 0; bar < 2; ++bar) {
        const auto& rhythm = bar == 0 ? r1 : r2;
        const int chord = h.ChordAt(firstBar + bar);
        for (int len : rhythm) {
            if (len < 0) {
                // Subtracting the negative length moves the position forward over the rest.
                at -= len;
                continue;
            }
            const bool strong = (at % 8) == 0;
            if (m.empty()) {
                step = NearestChordTone(step, chord, direction);
            } else if (strong) {
                // Leaps land on chord tones; mostly small ones.
                const int leap = rng.Below(5) - 2;
                // The leap also serves as the direction, so a tie between two chord tones goes the
                // way of the leap.
                step = NearestChordTone(step + leap, chord, leap);
            } else {
                step += direction;
                if (rng.Below(4) == 0) direction = -direction;
            }
            // The line turns round one step before either limit, so the walk seldom reaches the
            // clamp and does not stick to the edge of the range.
            if (step > kHigh - 1) direction = -1;
            if (step < kLow + 1) direction = 1;
            step = std::clamp(step, kLow, kHigh);
            m.push_back({at, len, step});
            at += len;
        }
    }
    return m;
}

}  // namespace

double ScaleMidi(int tonic, int step) {
    // Integer division rounds toward zero, so negative steps need their own formula to round down.
    // Step -1 gives octave -1 and scale note 6, which is -12 + 11 = one semitone below the tonic;
    // step -7 gives exactly -12.
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    return tonic + 12 * octave + kMajor[Mod7(step)];
}

// Each character of `plan` fills two bars. The same letter brings back the same motif, and a
// lowercase letter also marks a closing unit: "ABAa" is eight bars in which A is heard three
// times, the last time with a closing bar.
std::vector<Note> ComposeMelody(const Harmony& h, const std::string& plan, Rng& rng, double gateRatio) {
    std::vector<Note> out;
    std::map<char, std::vector<MotifNote>> motifs;
    int lastStep = 4;
    for (std::size_t unit = 0; unit < plan.size(); ++unit) {
        const char letter = plan[unit];
        const char id = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const bool closing = letter != id;
        const int firstBar = static_cast<int>(unit) * 2;
        auto found = motifs.find(id);
        if (found == motifs.end()) {
            // New motifs start near where the line is, a little higher for contrast.
            const int start = motifs.empty() ? 4 : std::min(kHigh - 3, lastStep + 1 + rng.Below(3));
            found = motifs.emplace(id, MakeMotif(h, firstBar, start, rng)).first;
        }
        const std::vector<MotifNote>& motif = found->second;
        // Replay the motif's shape, moving each strong note to a tone of its bar's chord.
        const int shift = NearestChordTone(motif.front().step, h.ChordAt(firstBar), 0) - motif.front().step;
        for (const MotifNote& n : motif) {
            // A closing unit keeps only the motif's first bar; the second is written below.
            if (closing && n.at >= kStepsPerBar) break;
            const int bar = firstBar + n.at / kStepsPerBar;
            int step = std::clamp(n.step + shift, kLow, kHigh);
            if (n.at % 8 == 0) step = NearestChordTone(step, h.ChordAt(bar), 0);
            const double velocity = (n.at % 8 == 0 ? 1.0 : 0.86) + 0.04 * rng.Signed();
            // Sixteenths become beats by dividing by 4: position 6 in bar 2 is beat 9.5.
            // `gateRatio` changes how long the note sounds, not when the next one starts.
            out.push_back({firstBar * 4.0 + n.at / 4.0, n.length / 4.0 * gateRatio, ScaleMidi(h.tonic, step),
                           velocity});
            lastStep = step;
        }
        if (closing) {
            // The closing bar walks to a chord tone and holds it.
            const int bar = firstBar + 1;
            const int chord = h.ChordAt(bar);
            const auto& rhythm =
                Closings()[static_cast<std::size_t>(rng.Below(static_cast<int>(Closings().size())))];
            int at = 0;
            int step = lastStep;
            // The goal is the root of the bar's chord. On the tonic chord it is the upper tonic,
            // 7, if the line is above step 4, otherwise 0.
            const int goal = NearestChordTone(chord == 0 ? (lastStep > 4 ? 7 : 0) : chord, chord, 0);
            for (std::size_t k = 0; k < rhythm.size(); ++k) {
                const int len = rhythm[k];
                if (len < 0) {
                    at -= len;
                    continue;
                }
                const bool last = k + 1 == rhythm.size();
                if (last) {
                    step = goal;
                } else {
                    // One step toward the goal per note; when already there, a step to either
                    // side, so that the last note still arrives from a neighbour. From step 3 to
                    // goal 0 in three notes the line goes 2, 1, 0.
                    step += goal > step ? 1 : goal < step ? -1 : (rng.Below(2) ? 1 : -1);
                }
                step = std::clamp(step, kLow, kHigh);
                out.push_back({bar * 4.0 + at / 4.0, len / 4.0 * (last ? 0.95 : gateRatio),
                               ScaleMidi(h.tonic, step), last ? 0.95 : 0.88});
                at += len;
            }
            lastStep = step;
        }
    }
    return out;
}

std::vector<Note> ComposeBass(const Harmony& h, int bars, BassFigure figure) {
    std::vector<Note> out;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = h.ChordAt(bar);
        // The bass sits in the octave from E2 to D#3 whatever the melody's key octave.
        int base = h.tonic - 24;
        while (base > 51) base -= 12;
        while (base < 40) base += 12;
        // Only the tonic is folded into 40 to 51; roots and fifths rise from it. A tonic of 60
        // gives a base of 48, and chord 4 then has its root at 55 and its fifth at 62.
        const double root = ScaleMidi(base, chord);
        const double fifth = ScaleMidi(base, chord + 4);
        const double b = bar * 4.0;
        switch (figure) {
            case BassFigure::Halves:
                out.push_back({b, 1.9, root, 1.0});
                // Every second bar answers an octave higher.
                out.push_back({b + 2.0, 1.9, root + (bar % 2 ? 12.0 : 0.0), 0.9});
                break;
            case BassFigure::Octaves:
                for (int k = 0; k < 8; ++k)
                    out.push_back({b + k * 0.5, 0.42, root + (k % 2 ? 12.0 : 0.0), k % 2 ? 0.8 : 1.0});
                break;
            case BassFigure::Drive:
                // The last two eighths move to the fifth, which leads into the next bar.
                for (int k = 0; k < 8; ++k)
                    out.push_back({b + k * 0.5, 0.4, k >= 6 ? fifth : root, k % 2 ? 0.82 : 1.0});
                break;
            case BassFigure::Syncopated:
                out.push_back({b, 1.4, root, 1.0});
                out.push_back({b + 1.5, 0.45, root, 0.85});
                out.push_back({b + 2.0, 0.9, fifth, 0.9});
                out.push_back({b + 3.0, 0.9, root + 12.0, 0.85});
                break;
        }
    }
    return out;
}

std::vector<Note> ComposeArpeggio(const Harmony& h, int bars, double stepBeats, int octave,
                                  const std::vector<int>& pattern) {
    std::vector<Note> out;
    // Rounding absorbs the error of step lengths such as a third of a beat, which should give 12
    // notes per bar.
    const int perBar = static_cast<int>(std::lround(4.0 / stepBeats));
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = h.ChordAt(bar);
        for (int k = 0; k < perBar; ++k) {
            // Pattern entries count chord tones upward: 0 root, 1 third, 2 fifth, 3 octave...
            const int tone = pattern[static_cast<std::size_t>(k) % pattern.size()];
            const int step = chord + 2 * tone;
            // `octave` is added to a MIDI note, so it counts semitones: 12 is one octave up.
            out.push_back({bar * 4.0 + k * stepBeats, stepBeats * 0.8, ScaleMidi(h.tonic + octave, step),
                           k % 4 == 0 ? 1.0 : 0.78});
        }
    }
    return out;
}

std::vector<Note> ComposeChords(const Harmony& h, int bars, int octave) {
    std::vector<Note> out;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = h.ChordAt(bar);
        // Close voicing kept inside one octave so the chords glide rather than jump.
        for (int tone = 0; tone < 3; ++tone) {
            // Tones above step 6 drop an octave: chord 4 has steps 4, 6 and 8, and 8 becomes 1.
            int step = chord + 2 * tone;
            while (step > 6) step -= 7;
            out.push_back({bar * 4.0, 3.9, ScaleMidi(h.tonic + octave, step), 0.8});
        }
    }
    return out;
}

std::vector<Note> ComposeDrum(int bars, const std::string& pattern, const std::vector<int>& silent) {
    std::vector<Note> out;
    const int length = static_cast<int>(pattern.size());
    for (int bar = 0; bar < bars; ++bar) {
        if (std::find(silent.begin(), silent.end(), bar) != silent.end()) continue;
        for (int k = 0; k < kStepsPerBar; ++k) {
            // The position counts from the start of the song, so a 32-character pattern spans two
            // bars and a silent bar does not shift what follows. The pattern must not be empty. An
            // 'x' is a full hit, '.' is silence and other characters are soft hits.
            const char c = pattern[static_cast<std::size_t>((bar * kStepsPerBar + k) % length)];
            if (c == '.') continue;
            out.push_back({bar * 4.0 + k * 0.25, 0.25, 60.0, c == 'x' ? 1.0 : 0.55});
        }
    }
    return out;
}

std::vector<Note> ComposeFill(const std::vector<int>& fillBars) {
    std::vector<Note> out;
    // Six sixteenths from beat 2.5 up to the bar line, growing in velocity from 0.5 to 1.0.
    for (int bar : fillBars)
        for (int k = 0; k < 6; ++k) out.push_back({bar * 4.0 + 2.5 + k * 0.25, 0.25, 60.0, 0.5 + 0.1 * k});
    return out;
}

// The buffers are exactly one loop long. Notes go into `dry`, and those of parts with echo also
// into `send`, which feeds the echo alone.
Samples RenderSong(const Song& song, std::uint64_t seed) {
    const double secondsPerBeat = 60.0 / song.bpm;
    const std::size_t frames = Frames(song.bars * 4.0 * secondsPerBeat);
    Samples dry(frames, 0.0), send(frames, 0.0);
    Rng rng(seed);
    for (const Part& part : song.parts) {
        for (const Note& n : part.notes) {
            const Samples voice =
                RenderNote(part.instrument, n.midi, n.beats * secondsPerBeat, n.velocity, rng);
            const std::size_t at = Frames(n.beat * secondsPerBeat);
            MixWrapped(dry, voice, at, part.gain);
            if (part.echo) MixWrapped(send, voice, at, part.gain);
        }
    }
    // Dotted-eighth echo with darkening repeats, run round the loop until it settles.
    const std::size_t delay = Frames(0.75 * secondsPerBeat);
    Samples wet(frames, 0.0);
    OnePole tone(3000.0);
    for (int pass = 0; pass < 4; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            // Reads one delay back, round the loop's start. Adding `frames` first keeps the
            // unsigned value from going below zero: with 100 frames and a delay of 30, frame 10
            // reads frame 80.
            const std::size_t from = (i + frames - delay % frames) % frames;
            wet[i] = tone.LowPass(send[from] + 0.35 * wet[from]);
        }
    Samples mix(frames);
    OnePole air(9000.0);
    // The second pass overwrites the first and starts with the filter state left at the loop's
    // end, so the filter adds no jump where the loop repeats.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) mix[i] = air.LowPass(dry[i] + 0.3 * wet[i]);
    // Removing the loop's mean keeps it seamless, unlike a filter that would need a run-in.
    double mean = 0.0;
    for (double v : mix) mean += v;
    mean /= static_cast<double>(frames);
    for (double& v : mix) v -= mean;
    Normalize(mix, 0.7);
    return mix;
}

}  // namespace tools::sound_gen
