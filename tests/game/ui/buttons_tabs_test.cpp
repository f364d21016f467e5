/*
 * Checks the press feedback of two button behaviours and the switching of tabs, on small objects
 * built in code. The button tests tap, press or release, let frames pass, and read the object's
 * scale and the number of click sounds. The tab test wires three panes and three tabs to one
 * manager, then follows which pane is active and which picture each tab shows. Objects are put
 * together inside a BuildScope, so they wake only once they are complete.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/button_no_event_ui.h"
#include "game/ui/button_ui.h"
#include "game/ui/tab_button.h"
#include "game/ui/tab_content.h"
#include "game/ui/tab_manager.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using engine::scene::Object;

class ButtonFeedbackTest : public testing_support::UiGameTest {
  protected:
    int Clicks() const { return Sounds(game::sound::ClipNames::kClick); }
    template <class Feedback>
    Object* Make(glm::vec3 scale) {
        // The scale is set while the scope is open, so it is in place before the feedback
        // behaviour wakes and can take it as its resting scale.
        engine::scene::World::BuildScope scope(world());
        Object* o = world().CreateObject("OnClickTest");
        o->transform().SetLocalScale(scale);
        o->AddBehaviour<engine::ui::RectTransform>();
        o->AddBehaviour<engine::ui::Button>();
        o->AddBehaviour<Feedback>();
        return o;
    }
    static float ScaleX(Object* o) { return o->transform().localScale().x; }
};

TEST_F(ButtonFeedbackTest, RapidClicksHoldThePressedScaleUntilTheLastOneIsDone) {
    Object* o = Make<game::ui::ButtonNoEventUI>(glm::vec3(1.0f));
    auto* button = o->GetBehaviour<engine::ui::Button>();
    // Clicks two frames (1/30 s) apart: all three within 0.1 s.
    for (int i = 0; i < 3; ++i) {
        // The first tap needs no wait. The third comes 4/60 s after the first, and each tap has to
        // restart the hold, or the end of an earlier one would release the button too soon.
        if (i > 0) Frames(2);
        button->Tap();
        EXPECT_FLOAT_EQ(ScaleX(o), 0.9f);
    }
    EXPECT_EQ(Clicks(), 3);
    // Still down 5/60 s after the last click (0.15 s after the first), back at rest after 0.1 s.
    Frames(5);
    EXPECT_FLOAT_EQ(ScaleX(o), 0.9f);
    // Two more frames make 7/60 s, about 0.117 s since the last click, just past the hold of 0.1
    // s.
    Frames(2);
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
    // Silent buttons click without sound; a button hidden while down comes back at rest.
    o->GetBehaviour<game::ui::ButtonNoEventUI>()->NoSound = true;
    button->Tap();
    EXPECT_EQ(Clicks(), 3);
    // No frame runs between the tap and the hiding, so the scale must be restored by the hiding
    // itself and not by the timer.
    o->SetActive(false);
    EXPECT_FLOAT_EQ(ScaleX(o), 1.0f);
}

TEST_F(ButtonFeedbackTest, RestScaleRules) {
    // The two behaviours treat small scales differently. An authored 0 rests at 1 for both, but
    // 0.5 is raised to 1 by ButtonNoEventUI and kept by ButtonUI. Both keep 1.2.
    struct Case {
        float authored;
        float clickRest;  // ButtonNoEventUI
        float holdRest;   // ButtonUI
    };
    for (const Case& c :
         {Case{0.0f, 1.0f, 1.0f}, Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 1.0f, 1.0f}, Case{1.2f, 1.2f, 1.2f}}) {
        Object* a = Make<game::ui::ButtonNoEventUI>(glm::vec3(c.authored));
        a->GetBehaviour<engine::ui::Button>()->Tap();
        Run(0.2);
        EXPECT_FLOAT_EQ(ScaleX(a), c.clickRest) << c.authored;
        Object* b = Make<game::ui::ButtonUI>(glm::vec3(c.authored));
        auto* button = b->GetBehaviour<engine::ui::Button>();
        button->Press();
        EXPECT_FLOAT_EQ(ScaleX(b), 0.9f);
        // Half a second is far beyond the other behaviour's 0.1 s hold, so this shows that
        // ButtonUI waits for the release and has no time limit. The release then acts at once,
        // without a frame.
        Run(0.5);
        EXPECT_FLOAT_EQ(ScaleX(b), 0.9f);  // held
        button->Release();
        EXPECT_FLOAT_EQ(ScaleX(b), c.holdRest) << c.authored;
    }
}

// Counts the calls instead of filling in content, so the test can tell a pane that was filled from
// one that was merely made active.
class Pane : public game::ui::TabContent {
  public:
    int shown = 0;
    void ShowContent() override { ++shown; }
};

TEST_F(ButtonFeedbackTest, TabsShowOnePaneAndSwapPictures) {
    game::ui::TabManager* manager;
    std::vector<Pane*> panes;
    std::vector<game::ui::TabButton*> buttons;
    {
        // The manager is added before its lists are filled. The scope has to stay open until all
        // three tabs are wired, or it would wake with nothing to open.
        engine::scene::World::BuildScope scope(world());
        Object* root = world().CreateObject("Tabs");
        manager = root->AddBehaviour<game::ui::TabManager>();
        for (int i = 0; i < 3; ++i) {
            Object* pane = world().CreateObject("Pane", root);
            panes.push_back(pane->AddBehaviour<Pane>());
            Object* tab = world().CreateObject("Tab", root);
            tab->AddBehaviour<engine::ui::Button>();
            auto* image = tab->AddBehaviour<engine::ui::Image>();
            auto* button = tab->AddBehaviour<game::ui::TabButton>();
            button->TabImage = image;
            button->TabActiveSprite = "on";
            button->TabDeActiveSprite = "off";
            button->TabContent = pane;
            buttons.push_back(button);
            manager->ContentList.emplace_back(pane);
            manager->TabButtonList.emplace_back(button);
        }
    }
    // The manager opened the first tab when it first became active.
    auto sprite = [&](int i) { return buttons[static_cast<std::size_t>(i)]->TabImage->sprite; };
    EXPECT_TRUE(panes[0]->object().activeSelf());
    EXPECT_FALSE(panes[1]->object().activeSelf());
    EXPECT_EQ(sprite(0), "on");
    EXPECT_EQ(sprite(1), "off");
    // Only the increase is tested, so it does not matter how often this pane was filled while the
    // scene woke.
    const int before = panes[2]->shown;
    // Tapping the engine's button is enough, because the TabButton on the same object passes the
    // click on to the manager.
    buttons[2]->object().GetBehaviour<engine::ui::Button>()->Tap();
    EXPECT_FALSE(panes[0]->object().activeSelf());
    EXPECT_TRUE(panes[2]->object().activeSelf());
    EXPECT_EQ(panes[2]->shown, before + 1);  // filled each time it opens
    EXPECT_EQ(sprite(0), "off");
    EXPECT_EQ(sprite(2), "on");
    manager->ActiveTab(1);
    EXPECT_TRUE(panes[1]->object().activeSelf());
    EXPECT_FALSE(panes[2]->object().activeSelf());
    manager->ActiveTab(7);  // no such tab: every pane hidden, nothing breaks
    EXPECT_FALSE(panes[1]->object().activeSelf());
}

}  // namespace
