/*
 * Measures the interface's texts with the real font, once for each pairing of a listed language
 * and a screen size. The test switches language and screen first, builds the windows and the HUD
 * through the loop fixture, then opens the popups one after another and lays out what they show.
 * After that it writes further strings straight into the same text elements, so messages that
 * normally need a key press, a death or another control scheme are measured without playing. A
 * running count of measured texts guards against a pass that looked at nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ui_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/i18n/localization.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/progress_prefabs.h"
#include "game/progression/shop_prefabs.h"
#include "game/save/zarn_save.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/popup_died.h"
#include "game/ui/popup_keys.h"
#include "game/ui/ui_control_hints.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
using game::i18n::Localization;
namespace ui = engine::ui;

// The parameter is a pair: the language code first, then the screen size in pixels.
class LanguageLayoutTest : public testing_support::LoopTest,
                           public ::testing::WithParamInterface<std::tuple<std::string, glm::vec2>> {
  protected:
    // Screen size and language are set through static calls and do not belong to the test's world,
    // so they would carry over into whichever test runs next. Both go back to 1920x1080 and
    // English before the base class takes the world down.
    void TearDown() override {
        ui::Canvas::SetScreenSize({1920, 1080});
        Localization::Use("en");
        LoopTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(Localization::Codes()),
                                            ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                                              glm::vec2(2048, 1536))));

// The smallest a text may shrink to for a long word: an icon's caption, read at arm's length.
constexpr float kReadable = 22.0f;

// Every text shown under `root` fits its rectangle at a readable size: shrunk or wrapped,
// never overflowing nor cut.
int ExpectTextsFit(Object& root, const engine::render::Font& font) {
    int checked = 0;
    std::vector<ui::Text*> texts;
    // Passing false leaves out hidden texts, so a caller has to show a window before calling this
    // or its texts are silently skipped.
    root.GetBehavioursInChildren(texts, false);
    for (ui::Text* text : texts) {
        // An empty text has nothing to fit, and counting it would weaken the caller's check on the
        // total.
        if (text->text.empty()) continue;
        const auto* rt = text->object().GetBehaviour<ui::RectTransform>();
        const auto layout = ui::LayoutText(*text, rt->rect(), font);
        EXPECT_TRUE(layout.fits) << text->object().name() << ": " << text->text;
        // The floor is the smaller of the text's own size and kReadable. A text set at 40 may
        // shrink to 22, while one set at 18 may not shrink at all. The 0.01 absorbs float
        // rounding.
        EXPECT_GE(layout.fontSize, std::min(text->fontSize, kReadable) - 0.01f)
            << text->object().name() << ": " << text->text;
        ++checked;
    }
    return checked;
}

// Every window of the loop, the progression and the shop, the HUD and its teaching texts, in
// every language at the three screen shapes.
TEST_P(LanguageLayoutTest, EveryTextFitsItsPlace) {
    const auto& [code, screen] = GetParam();
    ASSERT_TRUE(Localization::Use(code));
    ui::Canvas::SetScreenSize(screen);
    // Static, so one renderer serves all the parameter pairs run in this process. It is used here
    // just for its font.
    static engine::render::UiRenderer fonts;
    std::string error;
    ASSERT_TRUE(fonts.LoadAssets(&error)) << error;
    Object* canvas = nullptr;
    Object* hud = nullptr;
    game::ui::PopupConfirm* confirm = nullptr;
    // Build calls the lambda before it returns, so capturing locals by reference is fine and
    // canvas, hud and confirm are set from here on. The canvas passed in is the popups' one.
    Build([&](Object* c) {
        canvas = c;
        namespace gui = game::ui;
        gui::LoopPrefabs::Win(c);
        gui::LoopPrefabs::Died(c);
        gui::LoopPrefabs::Reborn(c);
        gui::LoopPrefabs::Pause(c);
        gui::LoopPrefabs::RewardStart(c);
        gui::LoopPrefabs::Settings(c, false);
        gui::LoopPrefabs::Rate(c);
        gui::LoopPrefabs::Keys(c);
        game::progression::ProgressPrefabs::DailyReward(c);
        game::progression::ProgressPrefabs::Map(c);
        game::progression::ProgressPrefabs::Leaderboard(c);
        game::progression::ProgressPrefabs::Challenges(c);
        game::progression::ShopPrefabs::Skins(c);
        game::progression::ShopPrefabs::Animals(c);
        game::modes::ElderDragonPrefabs::Victory(c, {});
        confirm = gui::UiPrefabs::Confirm(c);
        // The HUD gets a canvas of its own, so the loop over the popup canvas does not meet it. It
        // is measured separately near the end.
        hud = gui::UiPrefabs::Canvas(world(), "Canvas", 0);
        gui::UiPrefabs::Hud(hud);
        gui::UiPrefabs::TutorialTrigger(hud, gui::UiPrefabs::FirstCourseTips());
        gui::UiPrefabs::FadeTutorialBegin(hud);
        gui::UiPrefabs::PanelGold(hud);
        gui::UiPrefabs::Tutorial(hud);
    });
    // Set after building but before the first Show, so the windows open on a save that is far
    // along.
    game::frame::GameModels::GetData().MaxLevel = 55;
    int checked = 0;
    for (auto* root : canvas->transform().children()) {
        auto* popup = root->object().GetBehaviour<game::ui::PopupBase>();
        if (!popup) continue;
        SCOPED_TRACE(root->object().name());
        popup->Show();
        // PopupChallenges has a Show of its own beside the one in PopupBase, so both are called,
        // the base one first.
        if (auto* challenges = root->object().GetBehaviour<game::progression::PopupChallenges>())
            challenges->Show();
        // Time passes before measuring, so the window is judged once it has opened and not in its
        // first frame.
        Run(0.4);
        checked += ExpectTextsFit(*popup->PanelMain, fonts.font());
        // The keys screen's message line, with each thing it says.
        if (auto* keys = root->object().GetBehaviour<game::ui::PopupKeys>()) {
            ui::Text* line = keys->TxtMessage.Get();
            ASSERT_NE(line, nullptr);
            for (const auto& [key, text] : Localization::Entries(code)) {
                // The suffix tests alone would also accept a key from another group, such as a
                // made-up "sound_on". The "keys." prefix tested below narrows the choice to this
                // screen's messages.
                const bool said = key.ends_with("_on") || key.ends_with("_off") || key == "keys.reset_done" ||
                                  key == "keys.nothing_pressed" || key == "keys.reserved" ||
                                  key == "keys.taken" || key == "keys.press_pad" || key == "keys.now";
                if (!key.starts_with("keys.") || !said) continue;
                // The placeholders are filled before measuring, because the filled line is what
                // has to fit. The action's name is itself translated, so its length varies with
                // the language too.
                line->text = game::i18n::TrFormat(
                    key, {{"key", "Right Shift"}, {"action", game::i18n::Tr("keys.action.backward")}});
                // The line's own object is the root here, so the rest of the window is not
                // measured again for each message.
                checked += ExpectTextsFit(line->object(), fonts.font());
            }
        }
        // The death popup's message, with each cause it names.
        if (auto* died = root->object().GetBehaviour<game::ui::PopupDied>()) {
            ui::Text* line = died->TxtMessage.Get();
            ASSERT_NE(line, nullptr);
            using Cause = game::frame::DeathCause;
            // A new cause has to be added to this list by hand, or its message goes unmeasured.
            for (const Cause cause : {Cause::Fell, Cause::Caught, Cause::Lava, Cause::Fireball}) {
                line->text = game::i18n::Tr(game::ui::PopupDied::MessageKey(cause));
                checked += ExpectTextsFit(line->object(), fonts.font());
            }
        }
        // The window is closed and given time to go before the next one opens, so they are
        // measured one at a time.
        popup->Hide();
        Run(0.4);
    }
    // The longest notice the game shows, in a message box.
    confirm->Show(game::i18n::Tr("common.notice"), game::i18n::Tr("notice.save_failed"));
    Run(0.4);
    checked += ExpectTextsFit(*confirm->PopupBase->PanelMain, fonts.font());
    // Each teaching text and banner shown in turn, over the HUD.
    for (auto* child : hud->transform().children()) child->object().SetActive(true);
    // World::Find sees only what is shown; the tutorial's window is hidden until it opens.
    world().Find("UI_Tutorial")->transform().Find("Panel")->object().SetActive(true);
    world().Find("UI_FadeTutorialBegin")->transform().Find("Panel")->object().SetActive(true);
    // The tips' objects are numbered from zero, so three tips would be Tutorial_0 to Tutorial_2.
    // The loop takes its end from the same list that built them.
    for (int i = 0; i < static_cast<int>(game::ui::UiPrefabs::FirstCourseTips().size()); ++i)
        world()
            .Find("UI_TutorialTrigger")
            ->transform()
            .Find("Tutorial_" + std::to_string(i))
            ->object()
            .SetActive(true);
    // Everything on the HUD canvas is now shown at once and may overlap. That does not matter
    // here, as each text is measured against its own rectangle.
    checked += ExpectTextsFit(*hud, fonts.font());
    // Every control scheme's teaching in the places it is shown.
    namespace gui = game::ui;
    using Scheme = gui::UI_ControlHints::Scheme;
    // These lookups rely on the activation above: a hidden element would not be found, and the
    // result is used without a null check.
    ui::Text* banner = world().Find("Tutorial_0/Text")->GetBehaviour<ui::Text>();
    ui::Text* rules = world().Find("UI_Tutorial/Panel/Text")->GetBehaviour<ui::Text>();
    ui::Text* begin = world().Find("UI_FadeTutorialBegin/Panel/Text")->GetBehaviour<ui::Text>();
    for (Scheme scheme : {Scheme::Keyboard, Scheme::Gamepad, Scheme::DPad, Scheme::Joystick}) {
        const auto& teaching = gui::UI_ControlHints::For(scheme);
        // Pairs each element with the key of the string to put in it. The tips all go through the
        // first tip's banner, so a scheme with three tips gives five pairs.
        std::vector<std::pair<ui::Text*, std::string>> shown{{rules, teaching.rules},
                                                             {begin, teaching.begin}};
        for (const std::string& tip : teaching.tips) shown.emplace_back(banner, tip);
        for (const auto& [text, key] : shown) {
            text->text = game::i18n::Tr(key);
            const auto layout =
                ui::LayoutText(*text, text->object().GetBehaviour<ui::RectTransform>()->rect(), fonts.font());
            // The key is printed because the same element holds many strings in turn, and its name
            // would not tell which one failed. These checks do not add to the count.
            EXPECT_TRUE(layout.fits) << key << ": " << text->text;
            EXPECT_GE(layout.fontSize, std::min(text->fontSize, kReadable) - 0.01f) << key;
        }
    }
    // Fails if windows stayed hidden or were skipped, which would otherwise let the loops pass
    // with little measured.
    EXPECT_GT(checked, 80);
}

}  // namespace
