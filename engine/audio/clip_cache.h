#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// Clips by name from the asset folder (assets/audio/<name>.wav), each read once per process:
// every scene lists the same clips, and reading 30-second music loops on each scene load
// would stall it.
class ClipCache {
  public:
    // The clip, or null (logged once per name) when its file is missing or unreadable.
    static ClipRef Load(std::string_view name);
    // Puts a clip made in memory under its name, ahead of any file.
    static void Put(ClipRef clip);
    static void Clear();

  private:
    static std::map<std::string, ClipRef, std::less<>>& Table();
};

}  // namespace engine::audio
