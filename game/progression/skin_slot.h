#pragma once
#include "engine/anim/animator.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/progression/skin_config.h"

namespace game::progression {

// One skin of the skins popup: its preview idling (and swinging now and then), and the one
// way forward its state allows: buy, watch ads, equip, or the equipped mark.
class SkinSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Text> TxtGold;
    engine::scene::Handle<engine::ui::Text> TxtWatchAds;
    engine::scene::ObjectHandle ButtonWatchAds;
    engine::scene::ObjectHandle ButtonBuy;
    engine::scene::ObjectHandle ButtonEquip;
    engine::scene::ObjectHandle EquipIcon;
    engine::scene::ObjectHandle LockIcon;

    static constexpr float kAnimMin = 3.0f;  // seconds between two swings, drawn once per slot
    static constexpr float kAnimMax = 15.0f;

    void OnEnable() override;
    void Config(const SkinConfig& c);
    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickEquip();

    const SkinConfig& config() const { return _c; }
    float timeAnim() const { return _timeAnim; }

  private:
    frame::Routine IdleAttack();

    SkinConfig _c;
    engine::scene::Handle<engine::anim::Animator> _anim;
    float _timeAnim = 0.0f;
    bool _hasTimeAnim = false;
};

}  // namespace game::progression
