/*
 * Runs a popup's show and hide animation and keeps one shared list of the popups now requested.
 * Show puts the window and backdrop at their starting values, starts the tweens its tween type
 * calls for and enters the popup in the list; Hide takes it out first and leaves tweens to switch
 * the objects off as they finish. Tween callbacks reach objects through handles, and those that
 * switch something off ask IsShow again, since a popup can be shown again or destroyed meanwhile.
 * Top, Shown and AnyShown read the list and pass over popups whose objects are inactive.
 */
#include "game/ui/popup_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"

namespace game::ui {

namespace tw = engine::tween;
using engine::scene::Handle;
using engine::scene::Object;
using engine::scene::ObjectHandle;

namespace {
engine::ui::Image* ImageOf(Object& o) {
    return o.GetBehaviour<engine::ui::Image>();
}

// Every shown popup, in the order the popups were made.
std::vector<PopupBase*>& ShownList() {
    // Built on first use, so no popup depends on the order in which static objects are
    // initialized.
    static std::vector<PopupBase*> shown;
    return shown;
}

std::uint64_t NextMadeOrder() {
    static std::uint64_t made = 0;
    return ++made;
}

bool IsUp(const PopupBase& popup) {
    return popup.object().activeInHierarchy();
}
}  // namespace

PopupBase::PopupBase() : _madeOrder(NextMadeOrder()) {}

// A popup that never woke gets no OnDestroy; it leaves the list when its memory goes.
PopupBase::~PopupBase() {
    std::erase(ShownList(), this);
}

void PopupBase::OnDestroy() {
    // Leaves the list before the memory goes, so no query meets a destroyed popup; the
    // destructor's erase then finds nothing.
    std::erase(ShownList(), this);
}

void PopupBase::SetIsShow(bool value) {
    // A repeated value stops here, so a popup stands in the list at most once.
    if (_isShow == value) return;
    _isShow = value;
    auto& shown = ShownList();
    if (!value) {
        std::erase(shown, this);
        return;
    }
    // The list stays sorted by making order whatever the order of showing: with popups 1 and 4
    // shown, popup 3 goes in between them.
    const auto at = std::ranges::upper_bound(shown, _madeOrder, {}, &PopupBase::_madeOrder);
    shown.insert(at, this);
}

std::size_t PopupBase::ShownCount() {
    return ShownList().size();
}

std::vector<PopupBase*> PopupBase::Shown() {
    // The result is a separate vector, so a caller may hide popups while walking it without
    // disturbing the walk.
    std::vector<PopupBase*> up;
    for (PopupBase* popup : ShownList())
        if (IsUp(*popup)) up.push_back(popup);
    return up;
}

bool PopupBase::AnyShown() {
    return std::ranges::any_of(ShownList(), [](const PopupBase* p) { return IsUp(*p); });
}

void PopupBase::TweenAlpha(Object& target, float to, tw::Ease ease, bool deactivateAtEnd) {
    Handle<engine::ui::Image> image(ImageOf(target));
    if (!image) {
        engine::core::Log("[PopupBase] - " + target.name() + " has no image to fade");
        // With no image there is no tween to complete, so the object is switched off at once.
        if (deactivateAtEnd) target.SetActive(false);
        return;
    }
    ObjectHandle obj(&target);
    Handle<PopupBase> self(this);
    auto t = tw::To([image] { return image ? image->color.a : 0.0f; },
                    [image](float a) {
                        if (image) image->color.a = a;
                    },
                    to, Time)
                 .SetEase(ease)
                 .SetUnscaled()
                 .SetTarget(&target);
    if (deactivateAtEnd) {
        // NOTE: a hide that finishes after the popup was shown again must not close it.
        t.OnComplete([obj, self] {
            if (obj && self && !self->IsShow()) obj->SetActive(false);
        });
    }
}

void PopupBase::FadeStep(tw::Ease ease) {
    Object* fade = Fade.Get();
    if (!fade) return;
    fade->SetActive(true);
    // Starts clear, so each showing fades up from 0 to FadeValue, even when an earlier hide was
    // cut short.
    if (auto* image = ImageOf(*fade)) image->color.a = 0.0f;
    TweenAlpha(*fade, FadeValue, ease, false);
}

bool PopupBase::TakeFlow() {
    // Only Show clears the flag, so once taken it stays taken through the closing animation, when
    // the buttons can still be on screen.
    if (_flowTaken) return false;
    _flowTaken = true;
    return true;
}

void PopupBase::Show() {
    static std::uint64_t shows = 0;
    // Counted even when the popup is already shown, which brings it above others on the same
    // canvas order.
    _showOrder = ++shows;
    _flowTaken = false;
    Object* panel = PanelMain.Get();
    if (!panel) {
        engine::core::Log("[PopupBase] - " + object().name() + " has no main panel");
        // A popup without a window still counts as shown, so IsShow and the list hold for it too.
        SetIsShow(true);
        return;
    }
    // The window's opaque middle hides the backdrop under it: the backdrop leaves that part out.
    if (Object* fade = Fade.Get())
        if (auto* image = ImageOf(*fade)) image->coveredBy = ImageOf(*panel);
    // Reduced motion: the window grows in without overshooting.
    const tw::Ease show =
        frame::ZarnSave::IsReducedMotion() && CurveShow == tw::Ease::OutBack ? tw::Ease::OutQuad : CurveShow;
    switch (TweenType) {
        case PopupTweenType::Scale:
            // The start size is set before the window is activated, so it never appears at the
            // size the last showing left.
            panel->transform().SetLocalScale(Stats.From);
            panel->SetActive(true);
            tw::Scale(*panel, Stats.To, Time).SetEase(show).SetUnscaled();
            FadeStep(CurveHide);
            break;
        case PopupTweenType::Position:
            panel->transform().SetLocalPosition(Stats.From);
            panel->SetActive(true);
            tw::LocalMove(*panel, Stats.To, Time).SetEase(show).SetUnscaled();
            FadeStep(CurveHide);
            break;
        // Nothing moves in this type, so Time and the curves play no part.
        case PopupTweenType::Static:
            if (Object* fade = Fade.Get()) fade->SetActive(true);
            panel->SetActive(true);
            break;
        case PopupTweenType::Fade:
            panel->SetActive(true);
            if (auto* image = ImageOf(*panel)) image->color.a = 0.0f;
            TweenAlpha(*panel, FadeValue, CurveShow, false);
            FadeStep(CurveShow);
            break;
    }
    SetIsShow(true);
}

void PopupBase::Hide() {
    // Cleared before any tween starts: the completion callbacks act only while the popup is not
    // shown, and it stops counting as open while its window is still leaving.
    SetIsShow(false);
    Object* panel = PanelMain.Get();
    if (!panel) return;
    ObjectHandle panelHandle(panel);
    Handle<PopupBase> self(this);
    // Window first; the backdrop fades out only after the window is gone.
    auto afterWindow = [panelHandle, self] {
        if (!self || self->IsShow()) return;
        // With Time at 0.25 the window takes 0.25 seconds and the backdrop another 0.25, about
        // half a second in all.
        if (Object* fade = self->Fade.Get()) self->TweenAlpha(*fade, 0.0f, self->CurveHide, true);
        if (panelHandle) panelHandle->SetActive(false);
    };
    switch (TweenType) {
        case PopupTweenType::Scale:
            tw::Scale(*panel, Stats.From, Time).SetEase(CurveHide).SetUnscaled().OnComplete(afterWindow);
            break;
        case PopupTweenType::Position:
            tw::LocalMove(*panel, Stats.From, Time).SetEase(CurveHide).SetUnscaled().OnComplete(afterWindow);
            break;
        case PopupTweenType::Static:
            if (Object* fade = Fade.Get()) fade->SetActive(false);
            panel->SetActive(false);
            break;
        case PopupTweenType::Fade:
            // Window and backdrop fade together here, so the hide lasts one Time, not two.
            TweenAlpha(*panel, 0.0f, CurveHide, true);
            if (Object* fade = Fade.Get()) TweenAlpha(*fade, 0.0f, CurveHide, true);
            break;
    }
}

void PopupBase::Exit() {
    SetIsShow(false);
    if (Object* fade = Fade.Get()) fade->SetActive(false);
    if (Object* panel = PanelMain.Get()) panel->SetActive(false);
}

void PopupBase::Refuse() {
    ++_refusals;
    Object* panel = PanelMain.Get();
    // A window that slides in owns its position, and reduced motion wants none: it clicks.
    if (!panel || TweenType == PopupTweenType::Position || frame::ZarnSave::IsReducedMotion()) {
        sound::SoundUtils::Click();
        return;
    }
    // A second shake would take the displaced position as its resting place and leave the window
    // off its spot.
    if (_shaking) return;
    _shaking = true;
    // A damped side-to-side shake about where the window rests, on real time like the show.
    const glm::vec3 rest = panel->transform().localPosition();
    ObjectHandle h(panel);
    Handle<PopupBase> self(this);
    tw::Value(0.0f, 1.0f, 0.3f,
              [h, rest](float k) {
                  if (!h) return;
                  constexpr float kAmplitude = 24.0f, kSwings = 3.0f;
                  // Three full swings that die out over 0.3 seconds: at k = 0.25 the sine is -1
                  // and the offset 24 * 0.75 * -1 = -18, and at k = 1 it is back to 0.
                  const float x = kAmplitude * (1.0f - k) * std::sin(k * kSwings * 2.0f * 3.14159265f);
                  h->transform().SetLocalPosition(rest + glm::vec3(x, 0.0f, 0.0f));
              })
        .SetUnscaled()
        .SetTarget(panel)
        .OnComplete([h, rest, self] {
            if (h) h->transform().SetLocalPosition(rest);
            if (self) self->_shaking = false;
        });
}

namespace {
int CanvasOrder(const PopupBase& popup) {
    const auto* canvas = popup.object().GetBehaviourInParent<engine::ui::Canvas>();
    // A popup outside any canvas ranks as order 0.
    return canvas ? canvas->sortOrder : 0;
}
}  // namespace

PopupBase* PopupBase::Top() {
    PopupBase* top = nullptr;
    for (PopupBase* popup : ShownList()) {
        if (!IsUp(*popup)) continue;
        // Canvas order decides first and show order only among equals: a popup on order 10 beats
        // one on order 5 that was shown after it.
        if (!top || CanvasOrder(*popup) > CanvasOrder(*top) ||
            (CanvasOrder(*popup) == CanvasOrder(*top) && popup->ShowOrder() > top->ShowOrder()))
            top = popup;
    }
    return top;
}

std::string PopupBase::PopupName() const {
    for (const Object* o = &object(); o; o = o->parent())
        if (o->name().starts_with("Popup")) return o->name();
    return object().name();
}

}  // namespace game::ui
