#include <chrono>
#include <cstdio>

#include "app/driver_commands.h"
#include "app/game_loop.h"
#include "app/options.h"
#include "engine/core/assets.h"
#include "engine/core/heap_policy.h"
#include "engine/platform/locales.h"
#include "game/i18n/localization.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    engine::core::SetHeapPolicy();
    // Where `cmake --install` puts the generated assets, beside bin/ under the prefix.
    engine::core::AddAssetSearchPath("../share/zarn-parkour/assets");
    auto parsed = app::ParseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "zarn: %s\nTry 'zarn --help' for the list of options.\n", error->c_str());
        return app::kExitBadScript;
    }
    const app::Options& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::fputs(app::HelpText(), stdout);
        return 0;
    }
    // The first start follows the system's languages (LANGUAGE, LC_ALL, LANG on the desktop)
    // until the player picks one in the settings.
    game::i18n::Localization::SetSystemLocales(engine::platform::PreferredLocales());
    return app::RunGame(options, started);
}
