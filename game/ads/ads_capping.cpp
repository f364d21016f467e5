/*
 * Gates interstitials through the IsCanShowInter flag: Capping lowers it and a named routine
 * raises it again after Time seconds. In remote mode a received value replaces Time.
 */
#include "game/ads/ads_capping.h"

#include "game/analytics/firebase_execute.h"

namespace game::ads {

namespace {
constexpr const char* kCappingRoutine = "CappingRoutine";
}

void AdsCapping::Start() {
    IsCanShowInter = true;
    if (IsRemote) {
        remoteTime_ = analytics::FirebaseExecute::OnTimeCappingInter.Subscribe(
            [self = engine::scene::Handle<AdsCapping>(this)](std::int32_t seconds) {
                if (AdsCapping* me = self.Get()) me->Time = seconds;
            });
    }
}

void AdsCapping::Capping() {
    if (IsIgnore) return;
    IsCanShowInter = false;
    StartCoroutine(CappingRoutine(this), kCappingRoutine);
}

frame::Routine AdsCapping::CappingRoutine(AdsCapping* self) {
    // Time is read as the wait begins, so a value received later applies to the next capping.
    co_await engine::routine::WaitSeconds(self->Time);
    IsCanShowInter = true;
}

void AdsCapping::ResetCapping() {
    // Stopped first, or the leftover wait could cut a later capping short.
    StopCoroutine(kCappingRoutine);
    IsCanShowInter = true;
}

}  // namespace game::ads
