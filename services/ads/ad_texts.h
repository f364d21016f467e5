#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services::ads {

// The words the desktop ad stand-ins show. The game hands in a lookup in the player's
// language; without one (the services' own tests) each text reads in English.
using AdTextArgs = std::vector<std::pair<std::string_view, std::string>>;
using AdTextLookup = std::function<std::string(std::string_view key, const AdTextArgs& args)>;

void SetAdTextLookup(AdTextLookup lookup);
// The text of `key` ("ads.close"), its "{name}" placeholders filled from `args`.
std::string AdText(std::string_view key, const AdTextArgs& args = {});

}  // namespace services::ads
