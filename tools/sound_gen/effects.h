#pragma once
#include <string_view>

#include "tools/sound_gen/synth.h"

namespace tools::sound_gen {

// One short effect by clip name ("sfx_click", ...); empty for an unknown name.
Samples MakeEffect(std::string_view name);

}  // namespace tools::sound_gen
