#include <gtest/gtest.h>

#include "content/courses/course_themes.h"
#include "content/courses/theme_skies.h"

namespace {

using content::courses::Sky;
using content::courses::ThemeSky;

// Every theme looks different from its base and from the other themes over that base, and
// the courses of one theme share one look.
TEST(ThemeSkiesTest, EveryThemeHasItsOwnSharedLook) {
    EXPECT_EQ(ThemeSky("", Sky::Night), engine::render::SharedSky(1));
    EXPECT_EQ(ThemeSky("hills", Sky::Sunrise), engine::render::SharedSky(0));
    std::vector<engine::render::SkyPtr> seen;
    for (std::string_view theme : content::courses::kThemes) {
        if (theme == "hills") continue;
        const Sky base = theme == "night" || theme == "dark" ? Sky::Night
                         : theme == "magma"                  ? Sky::Lava
                                                             : Sky::Sunrise;
        const auto look = ThemeSky(theme, base);
        EXPECT_EQ(look, ThemeSky(theme, base)) << theme;
        const auto& plain = *engine::render::SharedSky(static_cast<int>(base));
        EXPECT_TRUE(look->fogColor != plain.fogColor || look->horizon != plain.horizon) << theme;
        for (const auto& other : seen)
            EXPECT_FALSE(other->fogColor == look->fogColor && other->zenith == look->zenith) << theme;
        seen.push_back(look);
    }
}

// The other time of day of each theme is darker than a day and lighter than a night, and
// never the course's own look.
TEST(ThemeSkiesTest, EveryThemeHasAnOtherTimeOfDay) {
    auto light = [](const engine::render::SkyLook& s) { return s.zenith.x + s.zenith.y + s.zenith.z; };
    for (std::string_view theme : content::courses::kThemes) {
        const Sky base = theme == "night" || theme == "dark" ? Sky::Night
                         : theme == "magma"                  ? Sky::Lava
                                                             : Sky::Sunrise;
        const auto own = ThemeSky(theme, base);
        const auto other = content::courses::ThemeOtherSky(theme, base);
        EXPECT_EQ(other, content::courses::ThemeOtherSky(theme, base)) << theme;
        if (base == Sky::Night) {
            EXPECT_GT(light(*other), light(*own)) << theme;
            EXPECT_EQ(other->stars, 0.0f) << theme;
        } else {
            EXPECT_LT(light(*other), light(*own)) << theme;
            EXPECT_GT(other->stars, 0.0f) << theme;
        }
    }
}

}  // namespace
