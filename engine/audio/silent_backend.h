#pragma once
#include "engine/audio/audio_backend.h"

namespace engine::audio {

// Headless runs: voices advance with game time and the mix is thrown away.
class SilentBackend final : public AudioBackend {
  public:
    const char* name() const override { return "silent"; }
    bool realTime() const override { return false; }
};

}  // namespace engine::audio
