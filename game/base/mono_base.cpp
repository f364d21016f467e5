/*
 * Records an object's position, local position and scale at Awake and puts each back separately on
 * request; rotation is not kept. Routine calls go to the shared Scheduler, with this behaviour as
 * the owner.
 */
#include "game/base/mono_base.h"

namespace game::frame {

void MonoBase::Awake() {
    trans = &transform();
    BeginPosition = trans->position();
    BeginLocalPosition = trans->localPosition();
    BeginScale = trans->localScale();
}

// Until Awake has run, BeginPosition is still the zero vector, so a reset would move the object to
// the origin.
void MonoBase::ResetPositionToBegin() {
    transform().SetPosition(BeginPosition);
}

void MonoBase::ResetLocalPositionToBegin() {
    transform().SetLocalPosition(BeginLocalPosition);
}

void MonoBase::ResetScale() {
    transform().SetLocalScale(BeginScale);
}

RoutineHandle MonoBase::StartCoroutine(Routine routine, std::string name) {
    return engine::routine::Scheduler::Get().Start(*this, std::move(routine), std::move(name));
}

void MonoBase::StopCoroutine(RoutineHandle handle) {
    engine::routine::Scheduler::Get().Stop(handle);
}

void MonoBase::StopCoroutine(std::string_view name) {
    engine::routine::Scheduler::Get().Stop(*this, name);
}

void MonoBase::StopAllCoroutines() {
    engine::routine::Scheduler::Get().StopAll(*this);
}

}  // namespace game::frame
