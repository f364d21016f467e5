/*
 * Turns a text key and its arguments into the words an ad shows. A lookup installed with
 * SetAdTextLookup answers every request by itself; while none is set, AdText searches the English
 * table and fills in the placeholders.
 */
#include "services/ads/ad_texts.h"

#include <algorithm>
#include <array>

namespace services::ads {

namespace {

// English, as the stand-ins have always read; the game's string table holds the same keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kEnglish{{
    {"ads.label_rewarded", "AD - rewarded video - Zarn house ad"},
    {"ads.label_app_open", "AD - app-open ad - Zarn house ad"},
    {"ads.label", "AD - Zarn house ad"},
    {"ads.reward_earned", "<color=green>Reward earned</color>"},
    {"ads.reward_in", "Reward in {seconds} s"},
    {"ads.close_in", "You can close this ad in {seconds} s"},
    {"ads.close_no_reward", "Close (no reward)"},
    {"ads.continue", "Continue to app"},
    {"ads.close", "Close"},
    {"ads.banner", "AD  Zarn Parkour - try the Elder Gate"},
    {"ads.headline_1", "Zarn Parkour: the Elder Gate awaits"},
    {"ads.headline_2", "New skins in the shop - jump in style"},
    {"ads.headline_3", "Beat all 55 courses without losing a heart"},
    {"ads.headline_4", "Daily gold: come back tomorrow for more"},
    {"ads.welcome_back", "Welcome back to Zarn Parkour"},
    {"ads.welcome_back_test", "Test Ad - welcome back to Zarn Parkour"},
}};

// The lookup lives inside the function and is created on first use, so setting it does not depend
// on the initialisation order of other globals.
AdTextLookup& Lookup() {
    static AdTextLookup lookup;
    return lookup;
}

}  // namespace

// Replaces the lookup for all later calls; an empty function brings back the English table.
void SetAdTextLookup(AdTextLookup lookup) {
    Lookup() = std::move(lookup);
}

std::string AdText(std::string_view key, const AdTextArgs& args) {
    // The installed lookup must fill the placeholders and deal with unknown keys itself, as its
    // answer is returned unchanged.
    if (Lookup()) return Lookup()(key, args);
    auto it = std::find_if(kEnglish.begin(), kEnglish.end(), [&](const auto& e) { return e.first == key; });
    // An unknown key comes back as its own text.
    std::string text(it == kEnglish.end() ? key : it->second);
    for (const auto& [name, value] : args) {
        const std::string mark = "{" + std::string(name) + "}";
        // Replaces the first match of each name: "Reward in {seconds} s" with seconds = "7"
        // becomes "Reward in 7 s". An argument without a placeholder is ignored.
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace services::ads
