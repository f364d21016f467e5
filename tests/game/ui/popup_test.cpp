/*
 * Drives popups through simulated time and checks which objects are active, what opacity and
 * transform they reach, and what the static list of shown popups holds at each point. The popup
 * tests build a root, a panel and an optional backdrop by hand, then call Run between Show, Hide
 * and Exit so that the checks fall inside known tween stages. The confirm box tests work on a
 * prefab made in SetUp and look at its buttons, captions and callbacks. Shown popups are tracked
 * statically, so the tests that open popups in a loop destroy one before making the next.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/popup_base.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/ui_prefabs.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::scene::Object;
using game::ui::PopupBase;
using game::ui::PopupTweenType;
namespace tw = engine::tween;

class PopupTest : public testing_support::EngineTest {
  protected:
    // A popup of the given mode; Time 0.5 s so the stages are easy to tell apart.
    PopupBase* Make(PopupTweenType type, bool withBackdrop) {
        // The scope stays open until Make returns, so the fields below are all set before it
        // closes.
        engine::scene::World::BuildScope scope(world());
        Object* root = world().CreateObject("PopupTest");
        root->AddBehaviour<engine::ui::RectTransform>();
        auto* popup = root->AddBehaviour<PopupBase>();
        Object* panel = world().CreateObject("PanelMain", root);
        panel->AddBehaviour<engine::ui::RectTransform>();
        panel->AddBehaviour<engine::ui::Image>();
        // The panel and the backdrop start inactive, so finding them active later proves that Show
        // turned them on.
        panel->SetActive(false);
        popup->PanelMain = panel;
        if (withBackdrop) {
            Object* fade = world().CreateObject("Fade", root);
            fade->AddBehaviour<engine::ui::RectTransform>();
            fade->AddBehaviour<engine::ui::Image>();
            fade->SetActive(false);
            popup->Fade = fade;
        }
        popup->TweenType = type;
        popup->Time = 0.5f;
        popup->FadeValue = 0.8f;
        // The second triple is the resting state that the tests read back: a local y of 0 after
        // rising from -1000, or a scale of 1 after growing from 0.5.
        popup->Stats = type == PopupTweenType::Position ? game::ui::TweenStats{{0, -1000, 0}, {0, 0, 0}}
                                                        : game::ui::TweenStats{{0.5f, 0.5f, 0.5f}, {1, 1, 1}};
        // The two curves differ, so an opacity read halfway through a tween tells which of them is
        // running.
        popup->CurveShow = tw::Ease::Linear;
        popup->CurveHide = tw::Ease::InQuad;
        return popup;
    }
    // The object must carry an Image, as the pointer is used unchecked; Make gives one to both the
    // panel and the backdrop.
    static float Alpha(const engine::scene::ObjectHandle& o) {
        return o->GetBehaviour<engine::ui::Image>()->color.a;
    }
};

TEST_F(PopupTest, EveryModeShowsAndHidesWithoutABackdrop) {
    for (auto type :
         {PopupTweenType::Scale, PopupTweenType::Position, PopupTweenType::Static, PopupTweenType::Fade}) {
        SCOPED_TRACE(static_cast<int>(type));
        PopupBase* popup = Make(type, false);
        popup->Show();
        EXPECT_TRUE(popup->IsShow());
        EXPECT_TRUE(popup->PanelMain->activeSelf());
        // 0.6 s outlasts the 0.5 s show tween, so the end values can be compared exactly.
        Run(0.6);
        if (type == PopupTweenType::Scale) {
            EXPECT_FLOAT_EQ(popup->PanelMain->transform().localScale().x, 1.0f);
        } else if (type == PopupTweenType::Position) {
            EXPECT_FLOAT_EQ(popup->PanelMain->transform().localPosition().y, 0.0f);
        } else if (type == PopupTweenType::Fade) {
            // With no backdrop the panel itself is faded, and it stops at FadeValue, not at full
            // opacity.
            EXPECT_FLOAT_EQ(Alpha(popup->PanelMain), 0.8f);
        }
        popup->Hide();
        EXPECT_FALSE(popup->IsShow());
        // Hiding can take two stages of 0.5 s, so 1.2 s is enough for any of the modes.
        Run(1.2);
        EXPECT_FALSE(popup->PanelMain->activeSelf());
        world().Destroy(&popup->object());
    }
}

TEST_F(PopupTest, ScaleHidesTheWindowFirstAndTheBackdropAfter) {
    PopupBase* popup = Make(PopupTweenType::Scale, true);
    popup->Show();
    Run(0.6);
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.8f);
    popup->Hide();
    // 0.4 s into the first 0.5 s stage: the window is still shrinking.
    Run(0.4);
    EXPECT_TRUE(popup->PanelMain->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.8f);  // untouched while the window shrinks
    // 0.55 s after Hide the window stage is over and the backdrop stage has just begun.
    Run(0.15);
    EXPECT_FALSE(popup->PanelMain->activeSelf());
    EXPECT_TRUE(popup->Fade->activeSelf());
    // About 0.8 s after Hide the backdrop is some 0.3 s into its own 0.5 s, so its opacity lies
    // strictly between the two ends.
    Run(0.25);
    EXPECT_GT(Alpha(popup->Fade), 0.0f);
    EXPECT_LT(Alpha(popup->Fade), 0.8f);
    // 1.15 s after Hide both stages, 1.0 s together, have ended.
    Run(0.35);
    EXPECT_FALSE(popup->Fade->activeSelf());
}

TEST_F(PopupTest, BackdropEasesWithTheHideCurveUnlessThePopupFades) {
    // Halfway through the show: linear reaches 0.5, InQuad 0.25 of the way.
    struct Case {
        PopupTweenType type;
        float expected;
    };
    // The expected opacity is FadeValue times the eased progress at 0.25 s of 0.5 s: 0.8 * 0.25 =
    // 0.2 for Scale and Position, 0.8 * 0.5 = 0.4 for Fade.
    for (const Case& c :
         {Case{PopupTweenType::Scale, 0.8f * 0.25f}, Case{PopupTweenType::Position, 0.8f * 0.25f},
          Case{PopupTweenType::Fade, 0.8f * 0.5f}}) {
        PopupBase* popup = Make(c.type, true);
        popup->Show();
        // No frame has run yet: Show itself must set the opacity to 0, or the backdrop would flash
        // at its old opacity.
        EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.0f);
        Run(0.25);
        // The tolerance leaves room for frame steps that miss 0.25 s slightly, yet is far smaller
        // than the 0.2 between the two candidate values.
        EXPECT_NEAR(Alpha(popup->Fade), c.expected, 0.03f) << static_cast<int>(c.type);
        world().Destroy(&popup->object());
    }
    // Static changes no opacity.
    PopupBase* popup = Make(PopupTweenType::Static, true);
    popup->Show();
    EXPECT_TRUE(popup->Fade->activeSelf());
    // The image keeps the opacity it was created with; the FadeValue of 0.8 is not applied.
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 1.0f);
}

TEST_F(PopupTest, ExitDuringTheShowTweenClosesAtOnce) {
    PopupBase* popup = Make(PopupTweenType::Scale, true);
    popup->Show();
    Run(0.1);
    // The checks follow with no Run between, so Exit has to close the popup inside the call,
    // without a hide tween.
    popup->Exit();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(popup->PanelMain->activeSelf());
    EXPECT_FALSE(popup->Fade->activeSelf());
    // A show tween left alive would act during this second; the objects must still be inactive
    // after it.
    Run(1.0);
    EXPECT_FALSE(popup->PanelMain->activeSelf());
    EXPECT_FALSE(popup->Fade->activeSelf());
}

TEST_F(PopupTest, ShowingAgainWhileTheHideRunsKeepsThePopupOpen) {
    for (auto type : {PopupTweenType::Scale, PopupTweenType::Fade}) {
        PopupBase* popup = Make(type, true);
        popup->Show();
        Run(0.6);
        popup->Hide();
        // 0.3 s is in the middle of the hide, with its final step, which deactivates objects,
        // still ahead.
        Run(0.3);
        popup->Show();
        // 1.5 s is longer than the rest of the hide, so a hide that the second Show had not
        // cancelled would switch the popup off here.
        Run(1.5);
        EXPECT_TRUE(popup->PanelMain->activeSelf()) << static_cast<int>(type);
        EXPECT_TRUE(popup->Fade->activeSelf());
        EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.8f);
        world().Destroy(&popup->object());
    }
}

TEST_F(PopupTest, TheShownCountFollowsShowsHidesAndDeaths) {
    PopupBase* first = Make(PopupTweenType::Static, false);
    PopupBase* second = Make(PopupTweenType::Scale, true);
    PopupBase* third = Make(PopupTweenType::Fade, true);
    // The count is static, so this also requires that no popup from an earlier test is still
    // listed.
    EXPECT_EQ(PopupBase::ShownCount(), 0u);
    EXPECT_FALSE(PopupBase::AnyShown());
    EXPECT_EQ(PopupBase::Top(), nullptr);

    // Shown out of their making order; listed in it, the latest shown on top.
    third->Show();
    first->Show();
    first->Show();  // a second Show of a shown popup adds nothing
    EXPECT_EQ(PopupBase::ShownCount(), 2u);
    // The list and Top use different orders: third was shown first but comes last in the list,
    // while first, shown after it, is on top.
    EXPECT_EQ(PopupBase::Shown(), (std::vector<PopupBase*>{first, third}));
    EXPECT_EQ(PopupBase::Top(), first);

    first->Hide();
    EXPECT_EQ(PopupBase::ShownCount(), 1u);
    EXPECT_EQ(PopupBase::Top(), third);

    // One destroyed while shown leaves at once, before its memory goes at the end of the frame.
    second->Show();
    // No frame runs before the checks, so the count must drop from 2 to 1 inside Destroy;
    // otherwise the list would hold a popup that is about to be freed.
    world().Destroy(&third->object());
    EXPECT_EQ(PopupBase::ShownCount(), 1u);
    EXPECT_EQ(PopupBase::Shown(), std::vector<PopupBase*>{second});
    Run(0.1);

    // A shown popup whose object goes inactive still counts but is not up; Exit closes it.
    second->object().SetActive(false);
    // ShownCount looks only at whether a popup was shown, while AnyShown and Top also require its
    // object to be active.
    EXPECT_EQ(PopupBase::ShownCount(), 1u);
    EXPECT_FALSE(PopupBase::AnyShown());
    EXPECT_EQ(PopupBase::Top(), nullptr);
    second->object().SetActive(true);
    EXPECT_EQ(PopupBase::Top(), second);
    second->Exit();
    EXPECT_EQ(PopupBase::ShownCount(), 0u);
    EXPECT_FALSE(PopupBase::AnyShown());
}

class ConfirmTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        // The base SetUp must come first, as the lines after it use the world.
        EngineTest::SetUp();
        engine::scene::World::BuildScope scope(world());
        Object* canvas = game::ui::UiPrefabs::Canvas(world(), "Popups", 10);
        confirm = game::ui::UiPrefabs::Confirm(canvas);
    }
    // Takes the parents into account, so true means that the button is on and the popup around it
    // is open too.
    bool Active(const engine::scene::ObjectHandle& o) const { return o->activeInHierarchy(); }
    game::ui::PopupConfirm* confirm = nullptr;
};

TEST_F(ConfirmTest, ANoticeHasOneYesButtonThatOnlyCloses) {
    EXPECT_EQ(game::ui::PopupConfirm::Instance(), confirm);
    // Show returns the box, so changes to this one showing can be chained to it.
    confirm->Show("MESSAGES", "KEEP PLAYING TO UNLOCK!")->HideNo();
    EXPECT_TRUE(confirm->PopupBase->IsShow());
    EXPECT_TRUE(Active(confirm->ButtonYes));
    EXPECT_FALSE(Active(confirm->ButtonNo));
    EXPECT_EQ(confirm->TxtYes->text, "Yes");
    EXPECT_EQ(confirm->TxtTitle->text, "MESSAGES");
    EXPECT_EQ(confirm->TxtMessage->text, "KEEP PLAYING TO UNLOCK!");
    // No callback was passed, so all that is left for the button to do is close the box.
    confirm->OnClickYes();
    EXPECT_FALSE(confirm->PopupBase->IsShow());
}

TEST_F(ConfirmTest, EachShowRestoresButtonsAndCaptions) {
    // Changes both buttons and both captions, so the next Show has four things to put back.
    confirm->Show("A", "a")->HideYes()->HideNo()->EditTextYes("BUY")->EditTextNo("LATER");
    EXPECT_EQ(confirm->TxtNo->text, "LATER");
    confirm->Hide();
    confirm->Show("B", "b");
    EXPECT_TRUE(Active(confirm->ButtonYes));
    EXPECT_TRUE(Active(confirm->ButtonNo));
    EXPECT_EQ(confirm->TxtYes->text, "Yes");
    EXPECT_EQ(confirm->TxtNo->text, "No");
}

TEST_F(ConfirmTest, CallbacksLastFromShowToTheNextHide) {
    int yes = 0, no = 0;
    confirm->Show(
        "T", "t", [&] { ++yes; }, [&] { ++no; });
    // A second Show without callbacks keeps the stored ones.
    confirm->Show("T", "t");
    // Runs the stored "no" callback once and then hides the box, which drops both callbacks, the
    // unused "yes" one included.
    confirm->OnClickNo();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    // Hide forgot them, whichever button closed the box.
    confirm->Show("T", "t");
    confirm->OnClickYes();
    confirm->OnClickNo();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    // The close button runs nothing.
    confirm->Show("T", "t", [&] { ++yes; });
    confirm->OnClickExit();
    EXPECT_EQ(yes, 0);
    // A callback that opens the box again with a new callback is safe; the Hide that follows closes it.
    int second = 0;
    // The stored callback is replaced while it is running. OnClickYes calls it, it shows "U" and
    // stores the new callback, and then the Hide at the end of the click closes the box and clears
    // that one too, so second stays 0.
    confirm->Show("T", "t", [&] { confirm->Show("U", "u", [&] { ++second; }); });
    confirm->OnClickYes();
    EXPECT_FALSE(confirm->PopupBase->IsShow());
    EXPECT_FALSE(static_cast<bool>(confirm->YesCallback));
    EXPECT_EQ(second, 0);
}

TEST_F(ConfirmTest, ButtonsAreTappableByTheirOperationNames) {
    int yes = 0;
    confirm->Show("T", "t", [&] { ++yes; });
    Run(0.5);
    auto* button = confirm->ButtonYes->GetBehaviour<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(confirm->ButtonYes->name(), "OnClickYes");
    // Goes through the button instead of calling OnClickYes directly, so it also proves that the
    // prefab connects the two.
    button->Tap();
    EXPECT_EQ(yes, 1);
    // The panel stays active while the hide tween plays, so it is checked only after a second.
    Run(1.0);
    EXPECT_FALSE(confirm->PopupBase->PanelMain->activeSelf());
    EXPECT_EQ(confirm->PopupBase->PopupName(), "PopupConfirm");
}

}  // namespace
