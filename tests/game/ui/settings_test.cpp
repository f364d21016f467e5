/*
 * Drives the settings popup and the key popup through taps on their widgets, then compares three
 * results: the text shown, the value stored in ZarnSave and the entries in calls, which record
 * what reached the course. Open builds the popup for a course or for the menu, and that choice
 * decides whether a change goes beyond the store. A popup reads stored values when it is shown, so
 * tests that need a certain start store it before Open or Show. The interface scale and the sound
 * switches are reached through static functions, so those tests check them apart from the widgets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recording_backend.h"
#include "engine/platform/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup_keys.h"
#include "game/ui/popup_settings.h"
#include "game/ui/setting_callback.h"
#include "game/ui/setting_control.h"
#include "game/ui/setting_sensitive.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::ZarnSave;
namespace gui = game::ui;

// Text, Tap and Active take paths below PanelMain/List, so a test names a row and its child, as in
// SettingMusic/OnClick.
class SettingsTest : public testing_support::LoopTest {
  protected:
    // The course's settings (changes reach the course) or the menu's (stored only).
    gui::PopupSettings* Open(bool inCourse) {
        // The canvas is built first, then the SettingCallback object for a course, then Record,
        // and the popup is shown last, with its listeners in place.
        Build([inCourse](Object* canvas) { gui::LoopPrefabs::Settings(canvas, inCourse); });
        if (inCourse) {
            engine::scene::World::BuildScope scope(world());
            world().CreateObject("SettingCallback")->AddBehaviour<gui::SettingCallback>();
        }
        Record();
        auto* popup = gui::PopupSettings::Instance();
        popup->Show();
        return popup;
    }
    std::string Text(const std::string& path) { return TextAt("PopupSettings", "PanelMain/List/" + path); }
    void Tap(const std::string& path) { TapAt("PopupSettings", "PanelMain/List/" + path); }
    bool Active(const std::string& path) {
        return world()
            .Find("PopupSettings")
            ->transform()
            .Find("PanelMain/List/" + path)
            ->object()
            .activeSelf();
    }
};

TEST_F(SettingsTest, AFreshInstallShowsThirdPersonButtonsFiveAndEverythingOn) {
    Open(false);
    EXPECT_EQ(Text("SettingCameraView/TxtValue/Text"), "THIRD PERSON");
    EXPECT_EQ(Text("SettingControl/TxtValue/Text"), "BUTTON");
    EXPECT_EQ(Text("SettingSensitive/TxtSensitive"), "5");
    // The slider runs from 0 to 1 and the text shows ten times its value, so 0.5 reads as 5.
    EXPECT_FLOAT_EQ(world()
                        .Find("PopupSettings")
                        ->transform()
                        .Find("PanelMain/List/SettingSensitive/Slider")
                        ->object()
                        .GetBehaviour<engine::ui::Slider>()
                        ->value(),
                    0.5f);
    for (const char* sw : {"SettingMusic/OnClick", "SettingSound/OnClick"}) {
        SCOPED_TRACE(sw);
        EXPECT_TRUE(Active(std::string(sw) + "/TxtOn"));
        EXPECT_FALSE(Active(std::string(sw) + "/TxtOff"));
        // The icon's side tells the state as well: a positive x is the on side.
        EXPECT_GT(world()
                      .Find("PopupSettings")
                      ->transform()
                      .Find(std::string("PanelMain/List/") + sw + "/SwitchIcon")
                      ->localPosition()
                      .x,
                  0.0f);
    }
    EXPECT_FALSE(Active(gui::LoopPrefabs::kJoyStickConfig));
}

TEST_F(SettingsTest, TheViewSelectorStartsFromTheStoredChoice) {
    for (const char* button : {"OnClickNext", "OnClickPrev"}) {
        SCOPED_TRACE(button);
        // A fresh scene for each button, so the second round does not work on the popup left by
        // the first.
        world().LoadSceneNow("Test");
        ZarnSave::SetCameraView(1);
        Open(false);
        EXPECT_EQ(Text("SettingCameraView/TxtValue/Text"), "FIRST PERSON");
        // With two views, one step either way from index 1 lands on index 0; for the next button
        // this means wrapping round the end.
        Tap(std::string("SettingCameraView/") + button);
        EXPECT_EQ(Text("SettingCameraView/TxtValue/Text"), "THIRD PERSON");
        EXPECT_EQ(ZarnSave::GetSettingCameraIndex(), 0);
    }
    // The menu's widgets only store.
    EXPECT_TRUE(calls.empty());
}

TEST_F(SettingsTest, TheJoystickBringsItsDragCheckboxAndButtonsHideIt) {
    Open(true);
    Tap("SettingControl/OnClickNext");
    EXPECT_EQ(Text("SettingControl/TxtValue/Text"), "JOYSTICK");
    EXPECT_EQ(ZarnSave::GetSettingControlIndex(), 1);
    EXPECT_TRUE(Active(gui::LoopPrefabs::kJoyStickConfig));
    // One tap gives both entries, and the order counts: the joystick configuration is reported
    // before the change of controls.
    EXPECT_EQ(calls, (std::vector<std::string>{"joystick config callback", "controls"}));
    Tap("SettingControl/OnClickPrev");
    EXPECT_EQ(Text("SettingControl/TxtValue/Text"), "BUTTON");
    EXPECT_FALSE(Active(gui::LoopPrefabs::kJoyStickConfig));
    // Reopened with the joystick stored, the checkbox is there from the start.
    ZarnSave::SetControl(1);
    // The tap above left the buttons stored and the checkbox hidden, so a checkbox seen now comes
    // from Show reading the stored value 1.
    gui::PopupSettings::Instance()->Show();
    EXPECT_TRUE(Active(gui::LoopPrefabs::kJoyStickConfig));
}

TEST_F(SettingsTest, InACourseEveryChangeReachesThePlayerAtOnce) {
    Open(true);
    Tap("SettingCameraView/OnClickNext");
    EXPECT_EQ(calls, std::vector<std::string>{"view 1"});
    auto* slider = world()
                       .Find("PopupSettings")
                       ->transform()
                       .Find("PanelMain/List/SettingSensitive/Slider")
                       ->object()
                       .GetBehaviour<engine::ui::Slider>();
    // Set in code instead of dragged, the slider still has to store the value, redraw the text and
    // tell the course.
    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(ZarnSave::GetSensitive(), 0.8f);
    EXPECT_EQ(Text("SettingSensitive/TxtSensitive"), "8");
    ASSERT_EQ(calls.size(), 2u);
    // rfind from position 0 matches at the start only, which makes this a prefix test. The course
    // gets a converted figure beginning with 0.3, not the stored 0.8.
    EXPECT_EQ(calls[1].rfind("sensitivity 0.3", 0), 0u) << calls[1];
}

TEST_F(SettingsTest, SensitivityTextTakesHalvesToTheEvenNeighbour) {
    // 0.25 and 0.45 give 2.5 and 4.5 and go down to 2 and 4, which rounding halves up would miss;
    // 0.15 and 0.35 give 1.5 and 3.5 and go up to 2 and 4, which rounding halves down would miss.
    // 0.62 gives 6.2, an ordinary case.
    const std::pair<float, const char*> cases[] = {{0.25f, "2"}, {0.35f, "4"}, {0.45f, "4"}, {0.15f, "2"},
                                                   {0.5f, "5"},  {0.0f, "0"},  {1.0f, "10"}, {0.62f, "6"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(gui::SettingSensitive::SensitiveText(value), shown) << value;
    ZarnSave::SetSensitive(0.35f);
    Open(false);
    EXPECT_EQ(Text("SettingSensitive/TxtSensitive"), "4");
}

TEST_F(SettingsTest, MusicOffStopsItAtOnceAndOnStaysSilentUntilAsked) {
    // The recording backend takes the place of the audio output before any music is started.
    engine().audio().SetBackend(std::make_unique<engine::audio::RecordingBackend>());
    auto* sounds = game::sound::SoundManager::Instance();
    // Half the rate in samples is half a second of one channel, at a constant level that is not
    // silence.
    std::vector<std::int16_t> pcm(engine::audio::Mixer::kDefaultRate / 2, 1000);
    sounds->musics.push_back(std::make_shared<const engine::audio::AudioClip>(
        "mfx_menu", engine::audio::Mixer::kDefaultRate, std::move(pcm)));
    sounds->PlayMusic("mfx_menu");
    ASSERT_TRUE(sounds->IsMusicPlay("mfx_menu"));
    Open(false);
    Tap("SettingMusic/OnClick");
    EXPECT_FALSE(game::sound::SoundManager::IsMusicOn());
    EXPECT_FALSE(sounds->IsMusicPlay("mfx_menu"));
    EXPECT_TRUE(Active("SettingMusic/OnClick/TxtOff"));
    Tap("SettingMusic/OnClick");
    EXPECT_TRUE(game::sound::SoundManager::IsMusicOn());
    // Switching on restores the permission to play but does not resume the track; that takes the
    // PlayMusic call below.
    EXPECT_FALSE(sounds->IsMusicPlay("mfx_menu"));
    EXPECT_TRUE(Active("SettingMusic/OnClick/TxtOn"));
    sounds->PlayMusic("mfx_menu");
    EXPECT_TRUE(sounds->IsMusicPlay("mfx_menu"));

    // The sound switch must leave the music switch alone, so both are read after the tap.
    Tap("SettingSound/OnClick");
    EXPECT_FALSE(game::sound::SoundManager::IsSoundOn());
    EXPECT_TRUE(game::sound::SoundManager::IsMusicOn());
}

// The interface scale steps through its list and stops at either end, lays the screens out at
// once, is stored, and a start reads it back (a stored value off the list as the nearest step).
TEST_F(SettingsTest, TheInterfaceScaleStepsAppliesAtOnceAndComesBackAtTheNextStart) {
    Build([](Object* canvas) { gui::LoopPrefabs::Keys(canvas); });
    gui::PopupKeys::Instance()->Show();
    Run(0.4);
    const std::string row = "PanelMain/SettingInterfaceScale/";
    EXPECT_EQ(TextAt("PopupKeys", row + "TxtValue/Text"), "100 %");
    // The canvas size at 100 %, kept as the measure for the scaled layout below.
    const glm::vec2 designed = world().Find("PopupKeys")->GetBehaviourInParent<engine::ui::Canvas>()->size();
    // The last step is listed twice: the fourth tap finds the end of the list and must stay at 150
    // instead of wrapping.
    for (const char* shown : {"115 %", "130 %", "150 %", "150 %"}) {
        TapAt("PopupKeys", row + "OnClickNext");
        EXPECT_EQ(TextAt("PopupKeys", row + "TxtValue/Text"), shown);
    }
    EXPECT_EQ(prefs().GetInt(ZarnSave::kInterfaceScaleKey, 0), 150);
    EXPECT_FLOAT_EQ(engine::ui::Canvas::InterfaceScale(), 1.5f);
    // A larger scale leaves fewer canvas units for the same screen, so at 1.5 the size is the
    // designed one divided by 1.5.
    EXPECT_EQ(world().Find("PopupKeys")->GetBehaviourInParent<engine::ui::Canvas>()->size(), designed / 1.5f);
    // Three taps lead from 150 back to 100 and three remain for the way down to 80, where any tap
    // left over changes nothing.
    for (int i = 0; i < 6; ++i) TapAt("PopupKeys", row + "OnClickPrev");
    EXPECT_EQ(TextAt("PopupKeys", row + "TxtValue/Text"), "80 %");
    EXPECT_FLOAT_EQ(engine::ui::Canvas::InterfaceScale(), 0.8f);

    // A new start: the canvas at the design size until the store is read.
    engine::ui::Canvas::SetInterfaceScale(1.0f);
    // 120 is not a step of the list. It lies 5 from 115 and 10 from 130, so 115 is read back and
    // the canvas gets 1.15.
    prefs().SetInt(ZarnSave::kInterfaceScaleKey, 120);
    ZarnSave::ApplyInterfaceScale();
    EXPECT_EQ(ZarnSave::GetInterfaceScale(), 115);
    EXPECT_FLOAT_EQ(engine::ui::Canvas::InterfaceScale(), 1.15f);
    // The scale is static and would otherwise change the layout in later tests.
    engine::ui::Canvas::SetInterfaceScale(1.0f);
}

}  // namespace
