/*
 * Checks that translated texts fit their boxes, by laying them out with the game's own fonts. Each
 * test runs for every language code combined with three screen sizes, and switches language and
 * screen before it builds anything, so the texts are made for that combination.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/scene_table.h"
#include "content/scenes/title_card.h"
#include "engine/render/ui_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/i18n/localization.h"
#include "services/social/recording_social_sdk.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::i18n::Localization;
namespace ui = engine::ui;

// The parameter is a language code and a screen size in pixels. Both go into static state, so
// TearDown has to put them back for the tests that follow.
class MenuLanguageTest : public testing_support::FrameTest,
                         public ::testing::WithParamInterface<std::tuple<std::string, glm::vec2>> {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Installed before the scenes are registered, and taken out only after the base fixture is
        // down, because the recorder lives in this object.
        previousSocial_ = services::social::SocialSdk::Install(&social_);
        content::scenes::RegisterScenes(world());
    }
    void TearDown() override {
        ui::Canvas::SetScreenSize({1920, 1080});
        Localization::Use("en");
        FrameTest::TearDown();
        services::social::SocialSdk::Install(previousSocial_);
    }

  private:
    services::social::RecordingSocialSdk social_;
    services::social::SocialSdk* previousSocial_ = nullptr;
};

// The sizes cover three shapes: 16:9, 20:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguageTest,
                         ::testing::Combine(::testing::ValuesIn(Localization::Codes()),
                                            ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                                              glm::vec2(2048, 1536))));

// The menu as the game builds it: every caption and label it shows fits its place, at a
// readable size, in every language.
TEST_P(MenuLanguageTest, EveryMenuTextFitsItsPlace) {
    const auto& [code, screen] = GetParam();
    ASSERT_TRUE(Localization::Use(code));
    ui::Canvas::SetScreenSize(screen);
    static engine::render::UiRenderer fonts;
    std::string error;
    ASSERT_TRUE(fonts.LoadAssets(&error)) << error;
    world().LoadSceneNow("MenuScene");
    Run(1.0);
    int checked = 0;
    for (const ui::Text* text : world().FindObjectsOfType<ui::Text>(false)) {
        if (text->text.empty()) continue;
        const auto* rt = text->object().GetBehaviour<ui::RectTransform>();
        if (!rt) continue;
        const auto layout = ui::LayoutText(*text, rt->rect(), fonts.font());
        EXPECT_TRUE(layout.fits) << text->object().name() << ": " << text->text;
        // A text may shrink to 22, but one designed smaller may not shrink at all: size 40 may
        // drop to 22, size 18 must stay 18. The 0.01 absorbs rounding.
        EXPECT_GE(layout.fontSize, std::min(text->fontSize, 22.0f) - 0.01f) << text->text;
        ++checked;
    }
    // Without this, a menu that failed to build would pass with nothing checked.
    EXPECT_GT(checked, 10);
}

// The loading screen's tips, each on the title card as the loading scene shows it.
TEST_P(MenuLanguageTest, EveryLoadingTipFitsItsLine) {
    const auto& [code, screen] = GetParam();
    ASSERT_TRUE(Localization::Use(code));
    ui::Canvas::SetScreenSize(screen);
    static engine::render::UiRenderer fonts;
    std::string error;
    ASSERT_TRUE(fonts.LoadAssets(&error)) << error;
    for (int i = 1; i <= 6; ++i) {
        const std::string& tip = game::i18n::Tr("loading.tip_" + std::to_string(i));
        content::scenes::TitleCard card;
        {
            engine::scene::World::BuildScope scope(world());
            card = content::scenes::BuildTitleCard(world(), tip);
        }
        const auto layout = ui::LayoutText(
            *card.line, card.line->object().GetBehaviour<ui::RectTransform>()->rect(), fonts.font());
        EXPECT_TRUE(layout.fits) << tip;
        EXPECT_GE(layout.fontSize, 22.0f) << tip;
        // Clears the card away, so that the next tip is measured on a new one.
        world().LoadSceneNow("Test");
    }
}

}  // namespace
