#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace game::frame {

using engine::routine::Routine;
using engine::routine::RoutineHandle;

// The common base of the game's behaviours. It remembers where its object began so that
// items can be put back, and gives the timed-routine calls every behaviour uses.
class MonoBase : public engine::scene::Behaviour {
  public:
    engine::scene::Transform* trans = nullptr;
    glm::vec3 BeginPosition{0.0f};
    glm::vec3 BeginLocalPosition{0.0f};
    glm::vec3 BeginScale{1.0f};

    // NOTE: an override must call MonoBase::Awake() first.
    void Awake() override;

    // Hooks of 2D physics; the game has none, so nothing calls them, but derived behaviours
    // may still override them as they would the 3D ones.
    virtual void OnTriggerEnter2D(engine::scene::Object& /*other*/) {}
    virtual void OnTriggerExit2D(engine::scene::Object& /*other*/) {}
    virtual void OnCollisionEnter2D(const engine::scene::Collision& /*collision*/) {}
    virtual void OnCollisionExit2D(const engine::scene::Collision& /*collision*/) {}

    void SetActive(bool status) { object().SetActive(status); }
    void ResetPositionToBegin();
    void ResetLocalPositionToBegin();
    void ResetScale();

    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
};

}  // namespace game::frame
