#pragma once
#include "tools/sound_gen/synth.h"

namespace tools::sound_gen {

// The voices of the music: bright chiptune pulses and triangles, soft pads and bells,
// and a small drum kit.
enum class Instrument { Lead, SoftLead, Bass, Pluck, Pad, Bell, Kick, Snare, Hat, OpenHat, Shaker };

// One note, `gate` seconds long, with its release tail. `rng` colours the noisy voices.
Samples RenderNote(Instrument instrument, double midi, double gate, double velocity, Rng& rng);

}  // namespace tools::sound_gen
