#pragma once
#include <string_view>

#include "tools/sound_gen/synth.h"

namespace tools::sound_gen {

// One music loop by clip name ("mfx_menu", "mfx_gameplay_0" ...); empty for an unknown name.
Samples MakeMusic(std::string_view name);

}  // namespace tools::sound_gen
