/*
 * Runs the screen after a won course. Show plays the sounds, opens the popup, fills the texts from
 * the run, starts a delayed routine for each effect and asks for an interstitial unless SkipInter
 * is set. The run's gold is kept in _totalGold, from which a rewarded ad can later pay two more
 * shares. Next and menu both claim the popup's flow, request their own ad, store the level to play
 * and then load their scene.
 */
#include "game/ui/popup_win.h"

#include <string>

#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/base/string_utils.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_utils.h"
#include "game/ui/ad_requests.h"
#include "game/ui/ui_collect_effect.h"

namespace game::ui {

using frame::GameModels;

namespace {
void SetText(const engine::scene::Handle<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->text = value;
}
}  // namespace

void PopupWin::Show(const frame::WinRun& run) {
    // A second call would repeat the sounds, the effects and the ad request. Hide does not clear
    // the flag, so one popup shows one win.
    if (_shown) return;
    _shown = true;
    sound::SoundUtils::StopMusic();
    sound::SoundUtils::Win();
    sound::SoundUtils::Clap();

    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);
    // Triple gold is a rewarded ad's price: with the ads off it is not offered.
    if (ButtonX3 && Ads.AdsOff()) ButtonX3->SetActive(false);

    SetText(TxtLevel, i18n::TrFormat("common.level_n", {{"level", std::to_string(run.level)}}));
    _totalGold = run.gold;
    SetText(TxtGoldClaim, i18n::Localization::Number(_totalGold));
    // The stored best time from before this run; a first win shows this run's time in both.
    SetText(TxtBestTime, frame::StringUtils::ConvertSecondTo_M_S(run.bestTimeBefore.value_or(run.time)));
    SetText(TxtTime, frame::StringUtils::ConvertSecondTo_M_S(run.time));
    ShowStars(run);

    for (std::size_t i = 0; i < EffectList.size(); ++i)
        StartCoroutine(StartEffect(EffectList[i], kFirstEffect + static_cast<float>(i) * kEffectStep));
    if (!SkipInter) Ads.Inter.Raise(InterPlacement::PopupWin);
}

frame::Routine PopupWin::StartEffect(engine::scene::ObjectHandle effect, float delay) {
    co_await engine::routine::WaitSeconds(static_cast<double>(delay));
    // The effect may have been destroyed during the wait, so it is checked here and not before.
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
        // Set before anything is paid, and tested again above, because two taps can both raise a
        // request before the first reward arrives. With 50 gold the text becomes 150 and 100 more
        // is stored.
        win->_x3Granted = true;
        SetText(win->TxtGoldClaim, i18n::Localization::Number(win->_totalGold * 3));
        // The first third was stored at the finish; the rest is stored now.
        GameModels::SetMoney(win->_totalGold * 2);
        if (UI_CollectEffect* effect = UI_CollectEffect::Existing()) effect->Show();
        if (win->ButtonX3) win->ButtonX3->SetActive(false);
        sound::SoundUtils::ChestOpen();
    });
}

void PopupWin::NextLevel() {
    // Once MaxLevel has reached the constant, the next level is the last one, even after a replay
    // of an early one; before that it is the current level plus one.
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
    // Leaving by the menu moves the level on too, just as next does.
    NextLevel();
    engine::scene::World::Get().LoadScene(frame::Constants::MenuScene);
}

}  // namespace game::ui
