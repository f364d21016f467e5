#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools::sound_gen {

struct GeneratedClip {
    std::string name;
    int sampleRate = 0;
    std::vector<std::int16_t> pcm;
    bool loop = false;
};

// Every clip the game plays, made from scratch: the same build always gives the same bytes.
std::vector<GeneratedClip> GenerateAll();

}  // namespace tools::sound_gen
