#include "engine/audio/clip_cache.h"

#include <bit>
#include <cstdint>

#include "engine/audio/mapped_file.h"
#include "engine/audio/wav_file.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine::audio {

std::map<std::string, ClipRef, std::less<>>& ClipCache::Table() {
    static std::map<std::string, ClipRef, std::less<>> table;
    return table;
}

namespace {
// A mono file's samples are read where they lie in the mapped file, as the mixer needs them:
// only what plays is ever read from disk and held in memory. Anything else is decoded.
ClipRef Open(std::string name, const std::filesystem::path& file, std::string* error) {
    const std::shared_ptr<const MappedFile> mapped = MappedFile::Open(file, error);
    if (!mapped) return nullptr;
    std::string why;
    const auto layout = WavFile::Inspect(mapped->bytes(), &why);
    if (!layout) {
        *error = file.string() + ": " + why;
        return nullptr;
    }
    const std::uint8_t* data = mapped->bytes().data() + layout->dataAt;
    if (layout->channels == 1 && std::endian::native == std::endian::little &&
        reinterpret_cast<std::uintptr_t>(data) % alignof(std::int16_t) == 0) {
        const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(data),
                                                    layout->dataBytes / 2);
        return std::make_shared<const AudioClip>(std::move(name), layout->sampleRate, samples, mapped);
    }
    auto pcm = WavFile::Parse(mapped->bytes(), &why);
    if (!pcm) {
        *error = file.string() + ": " + why;
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), pcm->sampleRate, std::move(pcm->samples));
}
}  // namespace

ClipRef ClipCache::Load(std::string_view name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    // Only plain names: a name must never reach outside the audio folder.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
    ClipRef clip;
    std::string error = "not a clip name";
    if (plain) clip = Open(std::string(name), core::AssetPath("audio/" + std::string(name) + ".wav"), &error);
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
