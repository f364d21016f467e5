// Costs of the sound path: mixing on the audio thread, and reading the clips when a scene
// is built. Run: build/release/bench/audio_bench
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/clip_cache.h"
#include "engine/audio/mixer.h"
#include "game/sound/clip_names.h"

namespace {

engine::audio::ClipRef Tone(double seconds) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.07));
    return std::make_shared<const engine::audio::AudioClip>("tone", 22050, std::move(pcm));
}

// One pull of SDL's audio thread (512 frames, 23 ms of sound) with `voices` looping voices.
void BM_MixBlock(benchmark::State& state) {
    engine::audio::Mixer mixer;
    const auto clip = Tone(2.0);
    for (int i = 0; i < state.range(0); ++i) mixer.Start({clip, 0.5f, true, 0});
    std::vector<float> block(512);
    for (auto _ : state) {
        mixer.Render(block);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32);

// Reading every clip of the game from assets/audio, as the first scene does once.
void BM_LoadAllClips(benchmark::State& state) {
    for (auto _ : state) {
        engine::audio::ClipCache::Clear();
        for (auto name : game::sound::ClipNames::kMusics)
            benchmark::DoNotOptimize(engine::audio::ClipCache::Load(name));
        for (auto name : game::sound::ClipNames::kSounds)
            benchmark::DoNotOptimize(engine::audio::ClipCache::Load(name));
    }
}
BENCHMARK(BM_LoadAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
