#include "tools/sound_gen/songs.h"

#include <functional>
#include <map>

#include "tools/sound_gen/composer.h"

namespace tools::sound_gen {

namespace {

Part Make(Instrument instrument, double gain, std::vector<Note> notes, bool echo = false) {
    Part p;
    p.instrument = instrument;
    p.gain = gain;
    p.echo = echo;
    p.notes = std::move(notes);
    return p;
}

// The menu: calm and warm in C major. Pad chords, a ringing bell arpeggio, a soft lead,
// and only a shaker and a light kick for pulse.
Samples Menu() {
    Song song;
    song.bpm = 104.0;
    song.bars = 16;
    const Harmony h{72, {0, 5, 3, 4, 0, 2, 3, 4}};
    Rng rng(1001);
    song.parts.push_back(Make(Instrument::Pad, 0.30, ComposeChords(h, song.bars, -12)));
    song.parts.push_back(
        Make(Instrument::Bell, 0.16, ComposeArpeggio(h, song.bars, 0.5, 0, {0, 2, 1, 2, 3, 2, 1, 2}), true));
    song.parts.push_back(Make(Instrument::SoftLead, 0.34, ComposeMelody(h, "ABAcABDc", rng, 0.92), true));
    song.parts.push_back(Make(Instrument::Bass, 0.42, ComposeBass(h, song.bars, BassFigure::Halves)));
    song.parts.push_back(Make(Instrument::Shaker, 0.07, ComposeDrum(song.bars, "..o...x...o...x.")));
    song.parts.push_back(Make(Instrument::Kick, 0.30, ComposeDrum(song.bars, "x.......x.......", {0, 1})));
    return RenderSong(song, 11);
}

// Gameplay 0: bright and running in G major (G D Em C), pulse lead over octave bass,
// sixteenth plucks and a straight beat that drops out for two bars before the return.
Samples Gameplay0() {
    Song song;
    song.bpm = 128.0;
    song.bars = 16;
    const Harmony h{67, {0, 4, 5, 3}};
    Rng rng(2002);
    song.parts.push_back(Make(Instrument::Lead, 0.30, ComposeMelody(h, "AABaAACa", rng, 0.82), true));
    song.parts.push_back(
        Make(Instrument::Pluck, 0.13, ComposeArpeggio(h, song.bars, 0.25, -12, {0, 1, 2, 3, 2, 1, 2, 1})));
    song.parts.push_back(Make(Instrument::Bass, 0.46, ComposeBass(h, song.bars, BassFigure::Octaves)));
    song.parts.push_back(Make(Instrument::Kick, 0.50, ComposeDrum(song.bars, "x.......x.x.....", {12, 13})));
    song.parts.push_back(Make(Instrument::Snare, 0.30, ComposeDrum(song.bars, "....x.......x...", {12})));
    song.parts.push_back(Make(Instrument::Snare, 0.22, ComposeFill({7, 15})));
    song.parts.push_back(Make(Instrument::Hat, 0.10, ComposeDrum(song.bars, "x.o.x.o.x.o.x.o.")));
    song.parts.push_back(Make(Instrument::OpenHat, 0.06, ComposeDrum(song.bars, "..............x.")));
    return RenderSong(song, 22);
}

// Gameplay 1: hopeful and driving in A major, starting on the relative minor
// (F#m D A E), four-on-the-floor under a soft lead, warm pads and syncopated bass.
Samples Gameplay1() {
    Song song;
    song.bpm = 120.0;
    song.bars = 16;
    const Harmony h{69, {5, 3, 0, 4}};
    Rng rng(3003);
    song.parts.push_back(Make(Instrument::SoftLead, 0.36, ComposeMelody(h, "ABAbACAb", rng, 0.88), true));
    song.parts.push_back(Make(Instrument::Pad, 0.14, ComposeChords(h, song.bars, -12)));
    song.parts.push_back(
        Make(Instrument::Pluck, 0.15, ComposeArpeggio(h, song.bars, 0.5, 0, {0, 1, 2, 1, 3, 2, 1, 2}), true));
    song.parts.push_back(Make(Instrument::Bass, 0.48, ComposeBass(h, song.bars, BassFigure::Syncopated)));
    song.parts.push_back(Make(Instrument::Kick, 0.48, ComposeDrum(song.bars, "x...x...x...x...")));
    song.parts.push_back(Make(Instrument::Snare, 0.26, ComposeDrum(song.bars, "....x.......x...")));
    song.parts.push_back(Make(Instrument::Snare, 0.2, ComposeFill({15})));
    song.parts.push_back(Make(Instrument::Hat, 0.07, ComposeDrum(song.bars, "o.x.o.x.o.x.o.xo")));
    return RenderSong(song, 33);
}

// Gameplay 2: quick and bouncy in F major (F Am Bb C), a chiptune lead over a driving
// triangle bass and an up-and-down arpeggio.
Samples Gameplay2() {
    Song song;
    song.bpm = 144.0;
    song.bars = 20;
    const Harmony h{77, {0, 2, 3, 4}};
    Rng rng(4004);
    song.parts.push_back(Make(Instrument::Lead, 0.30, ComposeMelody(h, "ABAbACAbBa", rng, 0.78), true));
    song.parts.push_back(
        Make(Instrument::Pluck, 0.13, ComposeArpeggio(h, song.bars, 0.25, -12, {0, 1, 2, 3, 4, 3, 2, 1})));
    song.parts.push_back(Make(Instrument::Bass, 0.46, ComposeBass(h, song.bars, BassFigure::Drive)));
    song.parts.push_back(Make(Instrument::Kick, 0.48, ComposeDrum(song.bars, "x.....x...x.....", {16, 17})));
    song.parts.push_back(Make(Instrument::Snare, 0.28, ComposeDrum(song.bars, "....x.......x..o", {16})));
    song.parts.push_back(Make(Instrument::Snare, 0.22, ComposeFill({7, 15, 19})));
    song.parts.push_back(Make(Instrument::Hat, 0.09, ComposeDrum(song.bars, "x.x.x.x.x.x.x.x.")));
    return RenderSong(song, 44);
}

}  // namespace

Samples MakeMusic(std::string_view name) {
    static const std::map<std::string_view, std::function<Samples()>> songs = {
        {"mfx_menu", Menu},
        {"mfx_gameplay_0", Gameplay0},
        {"mfx_gameplay_1", Gameplay1},
        {"mfx_gameplay_2", Gameplay2},
    };
    auto it = songs.find(name);
    return it == songs.end() ? Samples{} : it->second();
}

}  // namespace tools::sound_gen
