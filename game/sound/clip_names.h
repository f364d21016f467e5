/*
 * Holds the clip names shared by the code that loads clips and the code that plays them. A name
 * works in play only if it is also in kMusics or kSounds, since those two tables decide what
 * AddSoundManager loads into the manager.
 */
#pragma once
#include <array>
#include <string_view>

namespace game::sound {

// Every clip the game plays, by the name its file carries (assets/audio/<name>.wav).
// The sound generator writes exactly these.
struct ClipNames {
    static constexpr std::string_view kMenu = "mfx_menu";
    static constexpr std::string_view kGameplay0 = "mfx_gameplay_0";
    static constexpr std::string_view kGameplay1 = "mfx_gameplay_1";
    static constexpr std::string_view kGameplay2 = "mfx_gameplay_2";
    // The gameplay tracks are "mfx_gameplay_" followed by 0, 1 or 2.
    static constexpr std::string_view kGameplayPrefix = "mfx_gameplay_";
    // SoundUtils::GamePlay picks a number below this and appends it to kGameplayPrefix. Raising it
    // to 4 also needs a "mfx_gameplay_3" entry in kMusics, otherwise that pick finds no clip and
    // no new track starts.
    static constexpr int kGameplayTracks = 3;

    static constexpr std::string_view kClick = "sfx_click";
    static constexpr std::string_view kCoinCollect = "sfx_coin_collect";
    static constexpr std::string_view kBuy = "sfx_buy";
    static constexpr std::string_view kEquip = "sfx_equip_skin";
    static constexpr std::string_view kDeath = "sfx_death";
    static constexpr std::string_view kWater = "sfx_water";
    static constexpr std::string_view kChestOpen = "sfx_chest_open";
    static constexpr std::string_view kFootStep = "sfx_footstep";
    static constexpr std::string_view kCheckPoint = "sfx_check_point";
    static constexpr std::string_view kWin = "sfx_win";
    static constexpr std::string_view kClap = "sfx_clap";
    static constexpr std::string_view kTntExplosion = "sfx_tnt_explosion";
    static constexpr std::string_view kChestCollectCoin = "sfx_chest_collect_coin";
    static constexpr std::string_view kShoot = "sfx_shoot";
    // The win screen's stars, one sound each, in the order they are earned.
    static constexpr std::string_view kStar1 = "sfx_star_1";
    static constexpr std::string_view kStar2 = "sfx_star_2";
    static constexpr std::string_view kStar3 = "sfx_star_3";

    // The size is written by hand. Too many names fail to compile, but too few leave empty names
    // at the end, so change the size together with the list.
    static constexpr std::array<std::string_view, 4> kMusics = {kMenu, kGameplay0, kGameplay1, kGameplay2};
    // An effect constant left out of this table still compiles, yet playing it is silent: the
    // manager finds no clip and returns without logging.
    static constexpr std::array<std::string_view, 17> kSounds = {
        kClick,
        kCoinCollect,
        kBuy,
        kEquip,
        kDeath,
        kWater,
        kChestOpen,
        kFootStep,
        kCheckPoint,
        kWin,
        kClap,
        kTntExplosion,
        kChestCollectCoin,
        kShoot,
        kStar1,
        kStar2,
        kStar3,
    };
};

}  // namespace game::sound
