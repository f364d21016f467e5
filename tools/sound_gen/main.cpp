// Writes every sound and music clip of the game as WAV files into one folder:
//   zarn_soundgen OUT_DIR
// Run by the build; the files it writes are the game's assets/audio.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/wav_file.h"
#include "tools/sound_gen/sound_bank.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zarn_soundgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "zarn_soundgen: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const auto& clip : tools::sound_gen::GenerateAll()) {
        std::string error;
        if (clip.pcm.empty() ||
            !engine::audio::WavFile::Write(dir / (clip.name + ".wav"), clip.sampleRate, clip.pcm, &error)) {
            std::fprintf(stderr, "zarn_soundgen: %s: %s\n", clip.name.c_str(),
                         clip.pcm.empty() ? "no recipe" : error.c_str());
            return 1;
        }
    }
    return 0;
}
