/*
 * Plays a burst of icons. Awake hides them and sets their picture; Show scatters them with a
 * growing delay and starts one Fly coroutine for each, which carries its icon to PointFly and
 * hides it. The fade is dropped by a coroutine of its own, which does not wait for the icons.
 * Objects may go away during a wait or a tween, so handles are tested again afterwards.
 */
#include "game/ui/ui_collect_effect.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/sound/sound_utils.h"

namespace game::ui {

namespace tw = engine::tween;
using engine::scene::ObjectHandle;

void UI_CollectEffect::Awake() {
    MonoBase::Awake();
    for (const auto& icon : ItemList) {
        if (!icon) continue;
        icon->SetActive(false);
        if (auto* image = icon->GetBehaviour<engine::ui::Image>()) image->sprite = ItemSprite;
    }
}

void UI_CollectEffect::Show() {
    if (Fade) Fade->SetActive(true);
    if (Panel) Panel->SetActive(true);
    sound::SoundUtils::ChestCollectCoin(0.0f);
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        engine::scene::Object* icon = ItemList[i].Get();
        if (!icon) continue;
        icon->SetActive(true);
        // An earlier run leaves the icon shrunk and at the target, so place and scale start over.
        icon->transform().SetLocalPosition(glm::vec3(0.0f));
        icon->transform().SetLocalScale(glm::vec3(0.0f));
        // The icon at index 10 starts after 0.3 seconds, has spread out by 0.8 and arrives at
        // about 1.3. An empty slot still uses up its share of the delay.
        const float delay = static_cast<float>(i) * kStagger;
        tw::Scale(*icon, glm::vec3(1.0f), kSpread).SetDelay(delay);
        // Each axis is drawn on its own, so the spots fill a square 200 wide, not a circle.
        const glm::vec3 spot(engine::core::Random::Range(-kSpreadRadius, kSpreadRadius),
                             engine::core::Random::Range(-kSpreadRadius, kSpreadRadius), 0.0f);
        tw::LocalMove(*icon, spot, kSpread).SetDelay(delay);
        StartCoroutine(Fly(ObjectHandle(icon), delay));
    }
    StartCoroutine(HideFade());
}

frame::Routine UI_CollectEffect::Fly(ObjectHandle icon, float delay) {
    // Waits out this icon's delay and spread, so the flight does not compete with the tweens that
    // Show started.
    co_await engine::routine::WaitSeconds(static_cast<double>(delay + kSpread));
    if (!icon) co_return;
    sound::SoundUtils::CoinCollect();
    tw::Scale(*icon, glm::vec3(0.3f), kFlight);
    // The icons live in canvas space: fly between canvas points, whatever the parents.
    auto* rt = icon->GetBehaviour<engine::ui::RectTransform>();
    const engine::scene::Object* target = PointFly.Get();
    const auto* targetRt = target ? target->GetBehaviour<engine::ui::RectTransform>() : nullptr;
    if (rt && targetRt) {
        engine::scene::Handle<engine::ui::RectTransform> h(rt);
        const glm::vec3 from = rt->canvasPosition();
        const glm::vec3 to = targetRt->canvasPosition();
        // Tweens a plain number from 0 to 1 and blends the two canvas points with it; both were
        // read once, so a target that moves during the flight is not followed.
        tw::Value(0.0f, 1.0f, kFlight,
                  [h, from, to](float t) {
                      if (h) h->SetCanvasPosition(glm::mix(from, to, t));
                  })
            .SetTarget(icon.Get())
            .OnComplete([icon] {
                if (icon) icon->SetActive(false);
            });
    } else {
        // With no target the icon flies to where it already is: it shrinks on the spot and is
        // hidden after kFlight all the same.
        const glm::vec3 to = target ? target->transform().position() : icon->transform().position();
        tw::Move(*icon, to, kFlight).OnComplete([icon] {
            if (icon) icon->SetActive(false);
        });
    }
}

frame::Routine UI_CollectEffect::HideFade() {
    // A fixed time: with many icons the last ones are still flying when the fade goes.
    co_await engine::routine::WaitSeconds(1.0);
    if (Fade) Fade->SetActive(false);
}

}  // namespace game::ui
