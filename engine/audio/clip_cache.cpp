#include "engine/audio/clip_cache.h"

#include "engine/audio/wav_file.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine::audio {

std::map<std::string, ClipRef, std::less<>>& ClipCache::Table() {
    static std::map<std::string, ClipRef, std::less<>> table;
    return table;
}

ClipRef ClipCache::Load(std::string_view name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    // Only plain names: a name must never reach outside the audio folder.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
    ClipRef clip;
    std::string error = "not a clip name";
    if (plain) {
        auto pcm = WavFile::Read(core::AssetPath("audio/" + std::string(name) + ".wav"), &error);
        if (pcm)
            clip = std::make_shared<const AudioClip>(std::string(name), pcm->sampleRate,
                                                     std::move(pcm->samples));
    }
    if (!clip) core::Log("[Audio] - no clip " + std::string(name) + ": " + error);
    // A failure is remembered too, so a missing file is looked for and logged once.
    table.emplace(std::string(name), clip);
    return clip;
}

void ClipCache::Put(ClipRef clip) {
    if (!clip) return;
    Table()[clip->name()] = std::move(clip);
}

void ClipCache::Clear() {
    Table().clear();
}

}  // namespace engine::audio
