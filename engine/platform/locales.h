#pragma once
#include <string>
#include <vector>

namespace engine::platform {

// The system's preferred locales, most preferred first, as "language" or "language-COUNTRY"
// ("es-ES", "de"); empty when the system says nothing. Needs no initialised video.
std::vector<std::string> PreferredLocales();

}  // namespace engine::platform
