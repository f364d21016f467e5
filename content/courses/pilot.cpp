/*
 * Chooses the pilot for a built course and turns a world direction into stick input. SteerStick
 * keeps no state and writes both sticks on each call, so a magnitude of zero releases them.
 */
#include "content/courses/pilot.h"

#include <algorithm>
#include <cmath>

#include "content/courses/course_info.h"
#include "content/courses/course_pilot.h"
#include "content/courses/fight_pilot.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/nav/nav_surface.h"
#include "engine/scene/object.h"

namespace content::courses {

std::unique_ptr<Pilot> MakePilot(const CourseInfo& info) {
    if (info.def->fight) {
        const auto* surface = info.object().GetBehaviour<engine::nav::NavSurface>();
        engine::nav::NavMeshPtr mesh;
        // Stays null if the course has no usable mesh; FightPilot then walks straight lines.
        if (surface && surface->mesh()) mesh = surface->sharedMesh();
        return std::make_unique<FightPilot>(&info.object(), std::move(mesh));
    }
    return std::make_unique<CoursePilot>(info.def, info.moving);
}

void SteerStick(const engine::kit::Character& c, engine::input::Input& in, glm::vec3 dir, float magnitude) {
    dir.y = 0.0f;
    glm::vec3 forward(0, 0, 1);
    if (const engine::scene::Object* cam = c.camera.Get()) {
        glm::vec3 f = cam->transform().forward();
        f.y = 0.0f;
        // A camera looking straight down has no flat heading, so +Z is kept.
        if (glm::length(f) > 1e-4f) forward = glm::normalize(f);
    }
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const glm::vec2 stick(glm::dot(dir, right), glm::dot(dir, forward));
    const float length = glm::length(stick);
    // Only directions longer than 1 are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0) keeps
    // its gentler push.
    in.SetLeftStick(length > 1e-4f ? stick / std::max(length, 1.0f) * magnitude : glm::vec2(0.0f));
    // The other thumb keeps the way ahead in view, held like a stick, not dragged.
    if (c.camera.Get() && magnitude > 0.0f && length > 1e-3f) {
        const float angle = std::atan2(stick.x, stick.y);  // radians, positive to the right
        in.SetRightStickIsDrag(false);
        // Turning grows with the angle and levels off at one radian: 0.5 gives 0.3, and anything
        // past 1 gives 0.6.
        in.SetRightStick({std::clamp(angle, -1.0f, 1.0f) * 0.6f, 0.0f});
    } else {
        in.SetRightStick(glm::vec2(0.0f));
    }
}

}  // namespace content::courses
