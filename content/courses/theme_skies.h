#pragma once
#include <string_view>

#include "content/courses/course_def.h"
#include "engine/render/sky.h"

namespace content::courses {

// The sky a course of `theme` shows over its base sky: the base look with the theme's
// gradient, light and fog. An empty or unknown theme gives the shared base sky itself.
engine::render::SkyPtr ThemeSky(std::string_view theme, Sky base);

}  // namespace content::courses
