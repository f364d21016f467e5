#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/modes/ui_tutorial_elder_dragon.h"
#include "game/progression/popup_map.h"
#include "game/progression/progress_prefabs.h"
#include "game/ui/popup_settings.h"
#include "game/ui/setting_music.h"
#include "game/ui/setting_switch.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(glm::vec3 c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// What a text is drawn over: the nearest image behind it, on itself or an ancestor, that is
// (nearly) opaque; the pictures' own pixels are white, so the image's colour is what shows.
const engine::ui::Image* Behind(const Object& text) {
    for (const engine::scene::Transform* t = &text.transform(); t; t = t->parent())
        if (const auto* image = t->object().GetBehaviour<engine::ui::Image>();
            image && image->color.a > 0.85f &&
            (image->sprite.empty() || image->sprite == "round" || image->sprite == "panel" ||
             image->sprite == "button"))
            return image;
    return nullptr;
}

class ContrastTest : public testing_support::LoopTest {
  protected:
    // Every text shown under `root` reads at 4.5:1 against what is behind it.
    void ExpectReadable(const Object& root) {
        std::vector<engine::ui::Text*> texts;
        root.GetBehavioursInChildren(texts, false);
        int checked = 0;
        for (const engine::ui::Text* text : texts) {
            if (!text->object().activeInHierarchy() || text->text.empty()) continue;
            const engine::ui::Image* behind = Behind(text->object());
            if (!behind) continue;
            ++checked;
            // An outlined text is read against its own outline.
            const bool outlined = text->outlineWidth > 0.0f && text->outlineColor.a > 0.5f;
            const glm::vec3 against = outlined ? glm::vec3(text->outlineColor) : glm::vec3(behind->color);
            // Each coloured run of its markup as well as its own colour.
            for (const engine::ui::TextRun& run : engine::ui::Text::ParseMarkup(text->text, text->color))
                EXPECT_GE(Contrast(glm::vec3(run.color), against), 4.5f)
                    << "'" << run.text << "' of '" << text->text << "' on " << behind->object().name();
        }
        EXPECT_GT(checked, 0);
    }
};

// The settings, both ways of each switch, and the map's course slots.
TEST_F(ContrastTest, InterfaceTextReadsAgainstWhatIsBehindIt) {
    Object* canvas = nullptr;
    Build([&canvas](Object* c) {
        canvas = c;
        game::ui::LoopPrefabs::Settings(c, true);
        game::progression::ProgressPrefabs::Map(c);
    });
    Object* settings = world().Find("PopupSettings");
    ASSERT_NE(settings, nullptr);
    settings->GetBehaviour<game::ui::PopupSettings>()->Show();
    Run(1.0);
    auto* music = settings->GetBehaviourInChildren<game::ui::SettingMusic>(true);
    ASSERT_NE(music, nullptr);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        music->Show();
        ExpectReadable(*settings);
        music->OnClick();
    }
    settings->GetBehaviour<game::ui::PopupSettings>()->Hide();
    Object* map = world().Find("PopupMap");
    map->GetBehaviour<game::progression::PopupMap>()->Show();
    Run(1.0);
    ExpectReadable(*map);
}

// The boss course's counter: its markup's dark green figures on a face they read on.
TEST_F(ContrastTest, TheBossCountersFiguresRead) {
    game::modes::UI_Tutorial_ElderDragon* tutorial = nullptr;
    Build([&tutorial](Object* c) { tutorial = game::modes::ElderDragonPrefabs::Tutorial(c); });
    ASSERT_NE(tutorial, nullptr);
    tutorial->UpdateMagma(1, 3);
    Object& counter = tutorial->TxtNumberMagma->object();
    counter.transform().parent()->object().SetActive(true);
    ExpectReadable(counter.transform().parent()->object());
}

// A switch's state reads at a glance: on and off differ in colour, not only in where the knob
// sits and which small word shows.
TEST_F(ContrastTest, ASwitchLooksPlainlyOnOrOff) {
    Build([](Object* c) { game::ui::LoopPrefabs::Settings(c, true); });
    auto* music = world().Find("PopupSettings")->GetBehaviourInChildren<game::ui::SettingMusic>(true);
    ASSERT_NE(music, nullptr);
    const auto* track = music->object().GetBehaviour<engine::ui::Image>();
    ASSERT_NE(track, nullptr);
    music->Show();
    const glm::vec3 first = track->color;
    music->OnClick();
    const glm::vec3 second = track->color;
    EXPECT_GE(Contrast(first, second), 1.8f) << "the track looks the same both ways";
}

}  // namespace
