#include "game/ui/popup_win.h"

#include <optional>
#include <string>

#include "engine/prefs/store.h"
#include "engine/scene/world.h"
#include "game/frame/constants.h"
#include "game/frame/game_manager.h"
#include "game/frame/game_models.h"
#include "game/frame/game_save.h"
#include "game/frame/string_utils.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_utils.h"
#include "game/ui/ad_requests.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_reborn.h"
#include "game/ui/ui_collect_effect.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"

namespace game::ui {

using frame::GameModels;

namespace {
void SetText(const engine::scene::Handle<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->text = value;
}
}  // namespace

// NOTE: the HUD may be hidden when the win opens (the rating prompt hides it first), and a
// hidden counter cannot be found: know them from the start.
void PopupWin::Awake() {
    MonoBase::Awake();
    _gold = UI_Gold::Existing();
    _hearts = UI_Heart::Existing();
}

void PopupWin::Show() {
    // A won course is recorded once, whatever asks for the screen again.
    if (_recorded) return;
    frame::GameManager* manager = frame::GameManager::Existing();
    if (manager && manager->SkinClaimId > 0) {
        bool offered = false;
        AskSkinClaim.Raise(offered);
        if (offered) return;
    }
    bool offeredSkins = false;
    AskSkinWatchs.Raise(offeredSkins);
    if (offeredSkins) return;
    if (GameModels::GetData().MaxLevel == frame::Constants::RateLevel && !frame::GameSave::IsRate()) {
        PopupRate::Instance()->Show();
        return;
    }

    _recorded = true;
    // The win supersedes a death screen opened in the same moment: screens never stack.
    if (PopupDied* died = PopupDied::Existing())
        if (::game::ui::PopupBase* popup = died->PopupBase.Get()) popup->Exit();
    if (PopupReborn* reborn = PopupReborn::Existing()) reborn->Cancel();
    // The HUD holds the run's gold and lives and is about to be hidden: read them first.
    const UI_Gold* gold = _gold ? _gold.Get() : UI_Gold::Existing();
    const UI_Heart* hearts = _hearts ? _hearts.Get() : UI_Heart::Existing();
    const int runGold = gold ? gold->TotalGoldClaim() : 0;
    const int livesLeft = hearts ? hearts->GetTotalHeart() : 0;

    // Freezes the run's clock before anything reads it.
    if (manager) manager->StopAllCoroutines();
    if (sound::SoundManager* sounds = sound::SoundManager::Instance()) sounds->StopAllMusic();
    sound::SoundUtils::Win();
    sound::SoundUtils::Clap();

    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);

    // The unlock, the record, the gold and the challenges' progress are one win: a kill
    // between them must not keep one and lose the rest.
    std::optional<engine::prefs::Store::Batch> oneWin(std::in_place, engine::prefs::Store::Get());
    GameModels::SetMaxLevel();
    const int level = GameModels::GetCurrentLevel();
    SetText(TxtLevel, "LEVEL " + std::to_string(level));

    _totalGold = runGold;
    SetText(TxtGoldClaim, std::to_string(_totalGold));

    // The stored best time is read before this run is recorded.
    const int runTime = manager ? manager->TotalTime : 0;
    const frame::Leaderboard* record = GameModels::GetLeaderboard(level);
    SetText(TxtBestTime, frame::StringUtils::ConvertSecondTo_M_S(record ? record->BestTime : runTime));
    SetText(TxtTime, frame::StringUtils::ConvertSecondTo_M_S(runTime));
    GameModels::AddLeaderboard(level, runTime, manager ? manager->NumberDie : 0);
    GameModels::SetMoney(_totalGold);
    // The stars are part of the win, stored in its batch.
    ShowStars();

    for (std::size_t i = 0; i < EffectList.size(); ++i)
        StartCoroutine(StartEffect(EffectList[i], kFirstEffect + static_cast<float>(i) * kEffectStep));

    Won.Raise(livesLeft);
    oneWin.reset();
    if (!SkipInter) Ads.Inter.Raise(InterPlacement::PopupWin);
}

frame::Routine PopupWin::StartEffect(engine::scene::ObjectHandle effect, float delay) {
    co_await engine::routine::WaitSeconds(static_cast<double>(delay));
    if (effect) effect->SetActive(true);
}

void PopupWin::Hide() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

void PopupWin::OnClickX3Gold() {
    if (_x3Granted) return;
    const engine::scene::Handle<PopupWin> self(this);
    Ads.RewardVideo.Raise(RewardIds::X3Gold, [self](int id) {
        PopupWin* win = self.Get();
        if (!win || id != RewardIds::X3Gold || win->_x3Granted) return;
        win->_x3Granted = true;
        SetText(win->TxtGoldClaim, std::to_string(win->_totalGold * 3));
        // The first third was stored when the popup opened.
        GameModels::SetMoney(win->_totalGold * 2);
        if (UI_CollectEffect* effect = UI_CollectEffect::Existing()) effect->Show();
        if (win->ButtonX3) win->ButtonX3->SetActive(false);
        sound::SoundUtils::ChestOpen();
    });
}

void PopupWin::NextLevel() {
    const int next = GameModels::GetData().MaxLevel == frame::Constants::MaxLevel
                         ? frame::Constants::MaxLevel
                         : GameModels::GetCurrentLevel() + 1;
    GameModels::SetCurrentLevel(next);
}

// Next and menu are rival ways out: the first tap alone leaves.
void PopupWin::OnClickNext() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    Ads.Inter.Raise(InterPlacement::PopupWinNext);
    NextLevel();
    engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
}

void PopupWin::OnClickMenu() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    Ads.Inter.Raise(InterPlacement::PopupWinMenu);
    NextLevel();
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::ui
