#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// Clips by name from the asset folder (assets/audio/<name>.wav), each opened once per process:
// every scene lists the same clips. A clip's file is mapped rather than read, so a music loop
// that does not play costs no memory and one that plays is read as it goes.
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
