/*
 * Plays a burst of child pieces. Awake records the local position of each child, and OnEnable puts
 * the pieces at the centre and tweens them back out to those positions while they grow and then
 * fade. Both walk the children by index, so the order of the children must not change between the
 * two calls.
 */
#include "game/ui/ui_star_burst.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"

namespace game::ui {

namespace tw = engine::tween;

void UI_StarBurst::Awake() {
    MonoBase::Awake();
    for (engine::scene::Transform* child : object().transform().children())
        _spots.push_back(child->localPosition());
}

void UI_StarBurst::OnEnable() {
    const auto children = object().transform().children();
    for (std::size_t i = 0; i < children.size() && i < _spots.size(); ++i) {
        engine::scene::Object& piece = children[i]->object();
        piece.transform().SetLocalPosition(glm::vec3(0.0f));
        piece.transform().SetLocalScale(glm::vec3(0.2f));
        tw::LocalMove(piece, _spots[i], Duration * 0.6f).SetEase(tw::Ease::OutCubic);
        tw::Scale(piece, glm::vec3(1.0f), Duration * 0.4f).SetEase(tw::Ease::OutBack);
        if (auto* image = piece.GetBehaviour<engine::ui::Image>()) {
            image->SetAlpha(1.0f);
            engine::scene::Handle<engine::ui::Image> h(image);
            // The fade starts when the move ends: at 0.9 s it runs from 0.54 s to 0.9 s.
            tw::Value(1.0f, 0.0f, Duration * 0.4f,
                      [h](float a) {
                          if (h) h->SetAlpha(a);
                      })
                .SetDelay(Duration * 0.6f)
                .SetTarget(&piece);
        }
    }
}

}  // namespace game::ui
