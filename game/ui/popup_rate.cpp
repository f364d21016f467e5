#include "game/ui/popup_rate.h"

#include <string>

#include "engine/core/log.h"
#include "game/save/game_save.h"

namespace game::ui {

void PopupRate::Show() {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    for (const auto& o : HideList)
        if (o) o->SetActive(false);
}

// A star and the close button are rival answers: the first one alone counts.
void PopupRate::OnClickStar(int star) {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    for (const auto& o : StarList)
        if (o) o->SetActive(false);
    for (int i = 0; i < star && i < static_cast<int>(StarList.size()); ++i)
        if (const auto& o = StarList[static_cast<std::size_t>(i)]) o->SetActive(true);
    engine::core::Log("STAR : " + std::to_string(star));
    _stars = star;
    if (star == 5) {
        FiveStarHeld.Raise(true);
        StartRequestReview();
        StartCoroutine(HideRoutine(), kHideRoutine);
        RatedFive.Raise();
    } else {
        StartCoroutine(HideRoutine(), kHideRoutine);
        RatedLess.Raise();
    }
    frame::GameSave::Rate();
}

void PopupRate::OnClickExit() {
    if (!PopupBase::TakeFlow(PopupBase)) return;
    frame::GameSave::Rate();
    Hide();
}

// NOTE: the course's end goes on (to the win screen) before this one closes, while the
// five-star flag still holds back the win screen's interstitial.
void PopupRate::Hide() {
    Done.Raise(_stars);
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
    FiveStarHeld.Raise(false);
}

frame::Routine PopupRate::HideRoutine() {
    co_await engine::routine::WaitSeconds(static_cast<double>(kHideDelay));
    Hide();
}

void PopupRate::StartRequestReview() {
    StartCoroutine(RequestReview(), kReviewRoutine);
}

namespace {
// NOTE: built outside the coroutine: GCC 12 destroys a lambda made inside a co_await
// expression twice.
engine::routine::WaitUntil Finished(std::shared_ptr<services::review::ReviewTask> task) {
    return engine::routine::WaitUntil{[task = std::move(task)] { return task->IsDone(); }};
}
}  // namespace

frame::Routine PopupRate::RequestReview() {
    if (!reviewManager) reviewManager = &services::review::ReviewSdk::Get();
    auto request = reviewManager->RequestReviewFlow();
    co_await Finished(request);
    if (request->error != services::review::ReviewSdk::kNoError) {
        engine::core::Log("[PopupRate] - review ticket error " + std::to_string(request->error));
        co_return;
    }
    playReviewInfo = request->info;
    auto flow = reviewManager->LaunchReviewFlow(*playReviewInfo);
    co_await Finished(flow);
    playReviewInfo.reset();
}

}  // namespace game::ui
