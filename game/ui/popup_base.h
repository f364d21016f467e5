#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "game/frame/mono_base.h"
#include "game/ui/popup_tween_type.h"
#include "game/ui/tween_stats.h"

namespace game::ui {

// The show and hide animator of every popup: moves, scales or fades the main panel and
// fades the dimming backdrop behind it. Popups stay in their scene; hiding deactivates
// the panels. Every value is authored per popup.
class PopupBase : public frame::MonoBase {
public:
    engine::scene::ObjectHandle PanelMain;
    engine::scene::ObjectHandle Fade;  // may be empty
    float FadeValue = 0.75f;
    PopupTweenType TweenType = PopupTweenType::Scale;
    float Time = 0.25f;
    TweenStats Stats;
    engine::tween::Ease CurveShow = engine::tween::Ease::OutBack;
    engine::tween::Ease CurveHide = engine::tween::Ease::InBack;

    // True from Show until Hide or Exit: the request, not the animation.
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool value) { _isShow = value; }

    void Show();
    void Hide();
    // Closes at once, without a tween.
    void Exit();

    // The popup's name as the driver and the dump know it: this object's, or the nearest
    // ancestor's whose name begins with "Popup".
    std::string PopupName() const;

private:
    void FadeStep(engine::tween::Ease ease);
    void TweenAlpha(engine::scene::Object& target, float to, engine::tween::Ease ease, bool deactivateAtEnd);
    bool _isShow = false;
};

}  // namespace game::ui
