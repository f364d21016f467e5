/*
 * Delivers one pointer event to the behaviours of a single object that implement PointerHandler,
 * found by dynamic_cast. Neither function looks at parent objects, so choosing the object, and the
 * order of phases, is up to the caller.
 */
#include "engine/ui/pointer_handler.h"

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine::ui {

// Asks for enabled() where Dispatch asks for isActiveAndEnabled(), so true here does not promise
// that Dispatch will call a handler.
bool HasHandler(const scene::Object& object) {
    for (const auto& b : object.behaviours())
        if (b->enabled() && dynamic_cast<const PointerHandler*>(b.get())) return true;
    return false;
}

bool Dispatch(scene::Object& object, PointerPhase phase, const PointerEvent& event) {
    // Handlers may deactivate or destroy the object (a popup closing itself): collect first,
    // and look each one up again before calling it.
    std::vector<scene::Handle<scene::Behaviour>> targets;
    for (const auto& b : object.behaviours())
        if (dynamic_cast<PointerHandler*>(b.get())) targets.emplace_back(b.get());
    bool any = false;
    for (auto& h : targets) {
        scene::Behaviour* b = h.Get();
        // Tested just before the call, not while collecting, so a handler that an earlier one
        // destroyed or switched off during this event is skipped.
        if (!b || !b->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<PointerHandler*>(b);
        // Set even when the handler keeps the empty default for this phase.
        any = true;
        switch (phase) {
            case PointerPhase::Down:
                handler->HandlePointerDown(event);
                break;
            case PointerPhase::Up:
                handler->HandlePointerUp(event);
                break;
            case PointerPhase::Click:
                handler->HandlePointerClick(event);
                break;
            case PointerPhase::BeginDrag:
                handler->HandleBeginDrag(event);
                break;
            case PointerPhase::Drag:
                handler->HandleDrag(event);
                break;
            case PointerPhase::EndDrag:
                handler->HandleEndDrag(event);
                break;
        }
    }
    return any;
}

}  // namespace engine::ui
