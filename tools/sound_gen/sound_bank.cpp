#include "tools/sound_gen/sound_bank.h"

#include "game/sound/clip_names.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/songs.h"
#include "tools/sound_gen/synth.h"

namespace tools::sound_gen {

std::vector<GeneratedClip> GenerateAll() {
    using game::sound::ClipNames;
    std::vector<GeneratedClip> out;
    for (std::string_view name : ClipNames::kSounds) {
        Samples s = MakeEffect(name);
        // A gentle high-pass at 20 Hz: no effect should push the speaker off centre.
        OnePole dc(20.0);
        for (double& v : s) v = dc.HighPass(v);
        // Peaks at about -1.4 dBFS; a few milliseconds of fade so no effect clicks.
        Normalize(s, 0.85);
        FadeEnds(s, 0.001, 0.012);
        out.push_back({std::string(name), kRate, ToPcm16(s), false});
    }
    for (std::string_view name : ClipNames::kMusics) {
        // Loops get no fades: their ends already meet.
        out.push_back({std::string(name), kRate, ToPcm16(MakeMusic(name)), true});
    }
    return out;
}

}  // namespace tools::sound_gen
