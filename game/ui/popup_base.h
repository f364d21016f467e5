#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "game/base/mono_base.h"
#include "game/ui/popup_tween_type.h"
#include "game/ui/tween_stats.h"

namespace game::ui {

// The show and hide animator of every popup: moves, scales or fades the main panel and
// fades the dimming backdrop behind it. Popups stay in their scene; hiding deactivates
// the panels. Every value is authored per popup. The motion runs on real time, so a popup
// opens and closes over a held game as over a running one.
class PopupBase : public frame::MonoBase {
  public:
    engine::scene::ObjectHandle PanelMain;
    engine::scene::ObjectHandle Fade;  // may be empty
    float FadeValue = 0.75f;
    PopupTweenType TweenType = PopupTweenType::Scale;
    float Time = 0.25f;
    TweenStats Stats;
    // What the back key (Escape, the phone's back button, a pad's B) does while this popup is
    // the top one; none: the key is ignored until the popup is answered.
    std::function<void()> OnBack;
    engine::tween::Ease CurveShow = engine::tween::Ease::OutBack;
    engine::tween::Ease CurveHide = engine::tween::Ease::InBack;

    PopupBase();
    ~PopupBase() override;
    void OnDestroy() override;

    // True from Show until Hide or Exit: the request, not the animation.
    bool IsShow() const { return _isShow; }
    // Rises with every showing in the run: the latest shown of two popups is on top.
    std::uint64_t ShowOrder() const { return _showOrder; }
    void SetIsShow(bool value);

    void Show();
    void Hide();
    // Closes at once, without a tween.
    void Exit();
    // Shows that the back key was heard but the popup has no way out yet: a short shake of
    // the window (a click, with reduced motion). A second refusal during a shake is ignored.
    void Refuse();
    // How many times Refuse shook or clicked (tests, the dump).
    int refusals() const { return _refusals; }
    // True for the first button flow that asks in this showing, false for every later one:
    // two quick taps (or a tap on a rival button) must not run a popup's outcome twice.
    bool TakeFlow();
    // The same for a popup that may lack its animator (which then lets every flow run).
    static bool TakeFlow(const engine::scene::Handle<PopupBase>& popup) {
        return !popup || popup->TakeFlow();
    }

    // Several hooks ask every frame whether a popup is up, so the shown ones are kept in a
    // list as popups show, hide and die, rather than found by walking every popup.
    // How many popups are shown (the request, whether or not their objects are active).
    static std::size_t ShownCount();
    // The shown popups whose objects are active, in the order the popups were made.
    static std::vector<PopupBase*> Shown();
    // Whether any popup of an active object is shown.
    static bool AnyShown();
    // The shown popup on the highest canvas, the latest shown among equals; null if none.
    static PopupBase* Top();

    // The popup's name as the driver and the dump know it: this object's, or the nearest
    // ancestor's whose name begins with "Popup".
    std::string PopupName() const;

  private:
    void FadeStep(engine::tween::Ease ease);
    void TweenAlpha(engine::scene::Object& target, float to, engine::tween::Ease ease, bool deactivateAtEnd);
    bool _isShow = false;
    bool _flowTaken = false;
    bool _shaking = false;
    int _refusals = 0;
    std::uint64_t _showOrder = 0;
    std::uint64_t _madeOrder;
};

}  // namespace game::ui
