#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/progression/daily_reward_config.h"

namespace game::progression {

// One day of the daily gold calendar. Today's untaken gift pulses and is taken by pressing
// the slot; past days never taken and days to come both show the lock.
class DailyRewardSlot : public frame::MonoBase, public engine::ui::PointerHandler {
  public:
    engine::scene::Handle<engine::ui::Image> MainImage;
    engine::scene::ObjectHandle GoldPanel;
    engine::scene::ObjectHandle ClaimPanel;
    engine::scene::Handle<engine::ui::Text> TxtGold;
    engine::scene::Handle<engine::ui::Text> TxtDay;
    std::string LockSprite;
    std::string CurrentSprite;
    std::string ClaimSprite;

    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 0.3f;

    const DailyRewardConfig& C() const { return _c; }
    void Config(const DailyRewardConfig& c);
    // Takes today's gift; any other day's press does nothing.
    void OnPointerDown();
    void HandlePointerDown(const engine::ui::PointerEvent&) override { OnPointerDown(); }

  private:
    void StopPulse();
    DailyRewardConfig _c;
};

}  // namespace game::progression
