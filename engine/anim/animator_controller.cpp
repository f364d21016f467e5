/*
 * Looks up floats and states by name; Find scans in list order, so the first of two states sharing
 * a name wins.
 */
#include "engine/anim/animator_controller.h"

namespace engine::anim {

float PoseContext::Float(std::string_view name, float fallback) const {
    if (!floats) return fallback;
    auto it = floats->find(name);
    return it == floats->end() ? fallback : it->second;
}

const AnimState* AnimatorController::Find(std::string_view name) const {
    for (const AnimState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine::anim
