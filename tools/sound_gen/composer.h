#pragma once
#include <string>
#include <vector>

#include "tools/sound_gen/instruments.h"
#include "tools/sound_gen/synth.h"

namespace tools::sound_gen {

// Times in beats from the start of the loop; a bar has four beats.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    double midi = 60.0;
    double velocity = 1.0;
};

struct Part {
    Instrument instrument = Instrument::Lead;
    double gain = 1.0;
    bool echo = false;  // sent to the dotted-eighth echo
    std::vector<Note> notes;
};

struct Song {
    double bpm = 120.0;
    int bars = 16;
    std::vector<Part> parts;
};

// Renders a loop of exactly `bars` bars. Notes that ring past the end wrap around to the
// start, and the echo runs until it settles, so the last frame flows into the first.
Samples RenderSong(const Song& song, std::uint64_t seed);

// Harmony of a song in a major key: the chord of each bar as a scale degree (0 = I, 5 = vi).
struct Harmony {
    int tonic = 60;  // midi of the key's tonic in the melody's octave
    std::vector<int> chords;
    int ChordAt(int bar) const { return chords[static_cast<std::size_t>(bar) % chords.size()]; }
};

// Midi of scale step `step` above the tonic (negative steps go below).
double ScaleMidi(int tonic, int step);

// A melody over the harmony, built from two-bar motifs by `plan`: one letter per two bars,
// an upper-case letter plays its motif (made the first time it appears, then repeated and
// fitted to the new chords), a lower-case letter plays it with a closing bar.
std::vector<Note> ComposeMelody(const Harmony& harmony, const std::string& plan, Rng& rng, double gateRatio);

// Accompaniment over the harmony, one figure per bar.
enum class BassFigure { Halves, Octaves, Drive, Syncopated };
std::vector<Note> ComposeBass(const Harmony& harmony, int bars, BassFigure figure);
// Chord tones up and down in steps of `stepBeats`, `octave` semitones above the tonic.
std::vector<Note> ComposeArpeggio(const Harmony& harmony, int bars, double stepBeats, int octave,
                                  const std::vector<int>& pattern);
std::vector<Note> ComposeChords(const Harmony& harmony, int bars, int octave);

// Drums from a pattern per bar on a sixteenth grid ("x" hit, "o" soft hit, "." rest).
// Bars listed in `silent` stay empty; `fillBars` end with a snare run.
std::vector<Note> ComposeDrum(int bars, const std::string& pattern, const std::vector<int>& silent = {});
std::vector<Note> ComposeFill(const std::vector<int>& fillBars);

}  // namespace tools::sound_gen
