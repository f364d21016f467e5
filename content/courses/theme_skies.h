#pragma once
#include <string_view>

#include "content/courses/course_def.h"
#include "engine/render/sky.h"

namespace content::courses {

// The sky a course of `theme` shows over its base sky: the base look with the theme's
// gradient, light and fog. An empty or unknown theme gives the shared base sky itself.
engine::render::SkyPtr ThemeSky(std::string_view theme, Sky base);

// The same theme at the other time of day, which the sky-mode button turns a course to: a day
// course under its night (moon, stars, the theme's colours gone dark), a night course at dawn,
// a lava course at night (the glow and embers stay, the sky above goes dark).
engine::render::SkyPtr ThemeOtherSky(std::string_view theme, Sky base);

}  // namespace content::courses
