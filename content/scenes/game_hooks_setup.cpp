#include "content/scenes/game_hooks_setup.h"

#include "game/ads/ads_inter_content.h"
#include "game/analytics/game_analytic.h"
#include "game/frame/game_hooks.h"
#include "game/sound/sound_utils.h"

namespace content::scenes {

void InstallGameHooks() {
    auto& hooks = game::frame::GameHooks::Get();
    hooks.soundMenu = &game::sound::SoundUtils::Menu;
    hooks.soundGamePlay = &game::sound::SoundUtils::GamePlay;
    hooks.adsShowOpenAds = [] { game::ads::AdsInterContent::Instance()->Show_OpenAds(); };
    hooks.adsShowButtonStart = [] { game::ads::AdsInterContent::Instance()->Show_ButtonStart(); };
    hooks.adsResetCapping = [] { game::ads::AdsInterContent::Instance()->ResetCapping(); };
    hooks.analyticsPlayLevelFunnel = &game::analytics::GameAnalytic::PlayLevelFunnel;
    hooks.analyticsPlayLevel = &game::analytics::GameAnalytic::PlayLevel;
}

}  // namespace content::scenes
