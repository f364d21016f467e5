/*
 * Plays music and effects through a recording audio backend and checks which clips start, at what
 * volume and delay, and when borrowed sources come back. SetUp builds a scene with one pool and
 * one manager, gives the manager its clips and switches music and sound on. The tests then act,
 * advance the clock with Run, and read the backend's events, the manager's musicList and the
 * captured log lines. The switches live in the engine's preferences, so a test can change them
 * through the manager or by writing the keys. The last two tests leave this scene and build one
 * with AddSoundManager instead.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/pool/pool.h"
#include "game/sound/add_sound_manager.h"
#include "game/sound/clip_names.h"
#include "game/sound/sound_manager.h"
#include "game/sound/sound_settings.h"
#include "game/sound/sound_utils.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::ClipRef;
using engine::audio::RecordingBackend;
using game::sound::ClipNames;
using game::sound::SoundManager;
using game::sound::SoundSettings;
using game::sound::SoundUtils;
using Kind = engine::audio::AudioBackend::Event::Kind;

// Tones are made at the mixer's default rate, so a time in seconds times this value is also an
// index into a clip or into the recording.
constexpr int kRate = engine::audio::Mixer::kDefaultRate;

// Makes a 330 Hz sine with a peak of 12000, well inside the 16-bit limit of 32767. One second
// gives kRate samples; a fraction of a sample is cut off by the cast.
ClipRef Tone(std::string_view name, double seconds) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(12000.0 * std::sin(2.0 * 3.14159265358979 * 330.0 * i / kRate));
    return std::make_shared<const AudioClip>(std::string(name), kRate, std::move(pcm));
}

// A scene with the sound pool and a manager whose clips are one-second tones made in memory,
// so the tests do not depend on the generated files.
class SoundTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<RecordingBackend>(true);
        // The raw pointer is taken before the move, because the backend is handed over to the
        // audio system while the tests still need to read its recording.
        recorder_ = backend.get();
        engine().audio().SetBackend(std::move(backend));
        previousSink_ = engine::core::SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
        game::sound::RegisterSoundTemplates();
        pool_ = world().CreateObject("Pool_Sound")->AddBehaviour<engine::pool::Pool>("Pool_Sound");
        manager_ = world().CreateObject("SoundManager")->AddBehaviour<SoundManager>();
        for (std::string_view name : ClipNames::kMusics) manager_->musics.push_back(Tone(name, 1.0));
        for (std::string_view name : ClipNames::kSounds) manager_->sounds.push_back(Tone(name, 1.0));
        // A switch counts as on only when its stored value is 1, so both are written here; a test
        // that wants one off changes it itself.
        SoundSettings::SetMusic(true);
        SoundSettings::SetSound(true);
    }
    void TearDown() override {
        // The sink captures this fixture, so the earlier sink goes back before anything is torn
        // down. A line logged after the fixture is gone would otherwise be written into a
        // destroyed log_.
        engine::core::SetLogSink(previousSink_);
        EngineTest::TearDown();
    }

    // Counts the sources that are playing, not the entries of musicList, because a stopped track
    // keeps its entry for reuse. The handle is tested before it is followed, as it may be empty.
    std::size_t MusicPlaying() const {
        std::size_t n = 0;
        for (const auto& h : manager_->musicList)
            if (h && h->isPlaying()) ++n;
        return n;
    }
    // Counts the starts recorded since SetUp, so a track that is restarted on one and the same
    // source still adds to the number.
    std::size_t Plays(std::string_view clip) const { return recorder_->Count(Kind::Play, clip); }

    RecordingBackend* recorder_ = nullptr;
    engine::pool::Pool* pool_ = nullptr;
    SoundManager* manager_ = nullptr;
    std::vector<std::string> log_;
    engine::core::LogSink previousSink_;
};

TEST_F(SoundTest, SwitchesAreOnOnlyAtExactlyOne) {
    struct Case {
        const char* what;
        int stored;  // -999: never written
        bool on;
    };
    const Case cases[] = {{"never written", -999, false},
                          {"zero", 0, false},
                          {"one", 1, true},
                          {"two", 2, false},
                          {"minus one", -1, false}};
    // The three switches share one rule, so every case writes its value to all three keys before
    // any switch is read.
    for (const auto& c : cases) {
        for (std::string_view key :
             {SoundSettings::kMusicKey, SoundSettings::kSoundKey, SoundSettings::kVibrationKey}) {
            if (c.stored == -999) {
                // Deleting the key gives the state of a fresh install, which has to read as off
                // just like 0, 2 and -1.
                engine().prefs().DeleteKey(key);
            } else {
                engine().prefs().SetInt(key, c.stored);
            }
        }
        EXPECT_EQ(SoundManager::IsMusicOn(), c.on) << c.what;
        EXPECT_EQ(SoundManager::IsSoundOn(), c.on) << c.what;
        EXPECT_EQ(SoundManager::IsVibrationOn(), c.on) << c.what;
    }
    manager_->VibrationOn();
    EXPECT_EQ(engine().prefs().GetInt("vibration"), 1);
    manager_->VibrationOff();
    EXPECT_EQ(engine().prefs().GetInt("vibration"), 0);
    manager_->PlayVibration();  // off: nothing happens, and nothing breaks headless
}

TEST_F(SoundTest, SwitchedOffPlaysNothingAndLogsOnlyWhenAsked) {
    // Sound is off here through a missing key and music through a stored 0, so both ways of being
    // off are covered.
    engine().prefs().DeleteKey("sound");  // first-run initialisation has not run
    manager_->MusicOff();
    SoundUtils::Menu();
    SoundUtils::Click();
    SoundUtils::ChestCollectCoin(0.2f);
    Run(0.5);
    EXPECT_TRUE(recorder_->events().empty());
    EXPECT_TRUE(manager_->musicList.empty());
    EXPECT_TRUE(log_.empty());

    // With debugLevel set, each refusal leaves one line in call order, worded differently for
    // music and for effects, and still nothing reaches the backend.
    manager_->debugLevel = true;
    SoundUtils::Menu();
    SoundUtils::Click();
    SoundUtils::ChestCollectCoin(0.2f);
    EXPECT_TRUE(recorder_->events().empty());
    EXPECT_EQ(log_,
              (std::vector<std::string>{"[SoundManager.class] - Is Music Off : mfx_menu",
                                        "[SoundManager.class] - Is Sound Off : sfx_click",
                                        "[SoundManager.class] - Is Sound Off : sfx_chest_collect_coin"}));
    // A refused effect must not leave a source borrowed, since no clip would be playing on it.
    EXPECT_EQ(pool_->CountActive("sound_pool"), 0u);
}

TEST_F(SoundTest, MusicSourcesAreReusedOneTrackAtATime) {
    SoundUtils::Menu();
    Run(0.1);
    SoundUtils::Menu();  // already playing: not restarted
    ASSERT_EQ(manager_->musicList.size(), 1u);
    EXPECT_EQ(Plays("mfx_menu"), 1u);
    // The plain pointer stays usable after the track is stopped, because the manager keeps the
    // source instead of destroying it.
    AudioSource* menu = manager_->musicList[0].Get();
    EXPECT_EQ(menu->object().name(), "mfx_menu");
    EXPECT_EQ(menu->object().parent(), &manager_->object());
    EXPECT_TRUE(menu->loop());
    Run(2.5);  // loops past its 1-second clip
    EXPECT_TRUE(menu->isPlaying());

    manager_->PlayMusic("mfx_gameplay_1");
    // The second call names the track that is already playing, so its play count stays at 1. The
    // first call has already stopped the menu track.
    manager_->PlayMusic("mfx_gameplay_1");
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(Plays("mfx_gameplay_1"), 1u);
    manager_->PlayMusic("mfx_gameplay_2");
    // Sources are listed in the order of first play: menu at 0, gameplay_1 at 1, gameplay_2 at 2.
    // The volume check on index 1 further down relies on this order.
    ASSERT_EQ(manager_->musicList.size(), 3u);
    EXPECT_FALSE(manager_->IsMusicPlay("mfx_gameplay_1"));
    EXPECT_TRUE(manager_->IsMusicPlay("mfx_gameplay_2"));
    EXPECT_EQ(MusicPlaying(), 1u);

    // Back to track 1: its own source again, no new object.
    manager_->PlayMusic("mfx_gameplay_1", 0.4f);
    EXPECT_EQ(manager_->musicList.size(), 3u);
    EXPECT_TRUE(manager_->IsMusicPlay("mfx_gameplay_1"));
    EXPECT_FLOAT_EQ(manager_->musicList[1]->volume(), 0.4f);
    EXPECT_EQ(MusicPlaying(), 1u);

    // isReload keeps the others playing.
    manager_->PlayMusic("mfx_menu", 1.0f, true);
    // Track gameplay_1 was playing and the menu track has joined it, which makes two.
    EXPECT_EQ(MusicPlaying(), 2u);
    manager_->StopAllMusic();
    EXPECT_EQ(MusicPlaying(), 0u);
}

TEST_F(SoundTest, MusicOffThenOnStaysQuietUntilTheNextTrack) {
    SoundUtils::Menu();
    manager_->MusicOff();
    EXPECT_EQ(engine().prefs().GetInt("music"), 0);
    EXPECT_EQ(MusicPlaying(), 0u);
    manager_->ReplayMusic("mfx_menu");  // refused while off
    EXPECT_EQ(MusicPlaying(), 0u);
    // Switching music back on changes the stored switch but does not resume the track that
    // MusicOff stopped.
    manager_->MusicOn();
    Run(0.5);
    EXPECT_EQ(MusicPlaying(), 0u);
    SoundUtils::Menu();
    EXPECT_TRUE(manager_->IsMusicPlay("mfx_menu"));
    // The source made before MusicOff was found again, so the list has not grown.
    EXPECT_EQ(manager_->musicList.size(), 1u);

    manager_->StopMusic("mfx_menu");
    EXPECT_FALSE(manager_->IsMusicPlay("mfx_menu"));
    // A source stopped by name stays in the list, which is how ReplayMusic can find it and start
    // it again.
    manager_->ReplayMusic("mfx_menu");
    EXPECT_TRUE(manager_->IsMusicPlay("mfx_menu"));
    manager_->ReplayMusic("mfx_nothing");  // no such source: nothing
}

TEST_F(SoundTest, GamePlayDrawsEachTrackAndNothingElse) {
    // A fixed seed makes the drawn tracks the same on every run, so the counts below cannot fail
    // by chance.
    engine::core::Random::Seed(7);
    for (int i = 0; i < 60; ++i) {
        // Every round starts from silence. If the draw hit the track still playing, it would not
        // be restarted and the draw would go uncounted.
        manager_->StopAllMusic();
        SoundUtils::GamePlay();
    }
    // Sixty draws over three tracks average 20 each, so asking for more than 5 shows that no track
    // is left out without testing how even the draw is.
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(Plays(std::string(ClipNames::kGameplayPrefix) + std::to_string(k)), 5u) << k;
    EXPECT_EQ(manager_->musicList.size(), 3u);
    EXPECT_TRUE(log_.empty());  // never a name outside the list
}

TEST_F(SoundTest, EffectsBorrowPooledSourcesAndReturnThemAfterTheClip) {
    manager_->volume = 0.5f;
    SoundUtils::Click();
    SoundUtils::FootStep();
    ASSERT_EQ(recorder_->events().size(), 2u);
    EXPECT_FLOAT_EQ(recorder_->events()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(recorder_->events()[1].volume, 0.3f);  // steps ignore the manager's volume
    EXPECT_EQ(pool_->CountActive("sound_pool"), 2u);

    // After 1.1 s the clips are over, but the margin keeps both sources borrowed until 1.15 s. The
    // next step takes the clock to 1.2 s, past that point.
    Run(1.1);  // clip 1 s + 0.15 s margin
    EXPECT_EQ(pool_->CountActive("sound_pool"), 2u);
    Run(0.1);
    EXPECT_EQ(pool_->CountActive("sound_pool"), 0u);

    // A returned source is handed out again instead of a new object.
    SoundUtils::Win();
    SoundUtils::Clap();
    // The total staying at 2 is the proof of reuse, since a new object would have raised it.
    EXPECT_EQ(pool_->CountAll("sound_pool"), 2u);
    EXPECT_EQ(pool_->CountActive("sound_pool"), 2u);

    manager_->PlaySound("sfx_nothing");  // no clip: silently nothing
    // Click, FootStep, Win and Clap make the four events; the unknown name adds none.
    EXPECT_EQ(recorder_->events().size(), 4u);
}

TEST_F(SoundTest, DelayedEffectStartsLateAndReturnsAfterClipPlusDelay) {
    manager_->volume = 0.7f;
    SoundUtils::ChestCollectCoin(0.5f);
    // The start is recorded at the moment of the call with the delay inside the event; only the
    // sound itself comes later.
    ASSERT_EQ(recorder_->events().size(), 1u);
    EXPECT_FLOAT_EQ(recorder_->events()[0].volume, 0.7f);
    EXPECT_DOUBLE_EQ(recorder_->events()[0].delay, 0.5);
    Run(1.6);
    const auto& s = recorder_->samples();
    // Both are sums of squared samples. Silence gives exactly 0, so the first needs no tolerance.
    // Its window ends at 0.499 s, a millisecond early, so that rounding the start to a sample
    // cannot let the tone in.
    float before = 0.0f, after = 0.0f;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.499 * kRate); ++i) before += s[i] * s[i];
    for (std::size_t i = static_cast<std::size_t>(0.5 * kRate); i < static_cast<std::size_t>(0.6 * kRate);
         ++i)
        after += s[i] * s[i];
    EXPECT_EQ(before, 0.0f);
    EXPECT_GT(after, 1.0f);
    EXPECT_EQ(pool_->CountActive("sound_pool"), 1u);  // 1 + 0.5 + 0.15 = 1.65 s
    Run(0.1);
    EXPECT_EQ(pool_->CountActive("sound_pool"), 0u);
}

TEST_F(SoundTest, InstanceIsTheSceneManagerAndNeverMadeUp) {
    EXPECT_EQ(SoundManager::Instance(), manager_);
    // Loading another scene destroys the fixture's manager, so manager_ must not be used from here
    // on.
    world().LoadSceneNow("Other");
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_EQ(world().FindObjectOfType<SoundManager>(), nullptr);
    SoundUtils::Menu();  // nothing to play through: no crash, no object
    SoundUtils::Click();
    EXPECT_EQ(world().FindObjectOfType<AudioSource>(), nullptr);
}

// Scene managers raise their music from Awake, while the scene is still being woken.
struct StartsMenuMusic : engine::scene::Behaviour {
    void Awake() override { SoundUtils::Menu(); }
};

TEST_F(SoundTest, MusicRaisedWhileTheSceneWakesPlays) {
    world().LoadSceneNow("Other");
    {
        // Objects made in the scope are woken when it closes. MenuManager is created first, so its
        // request for music can come before the sound manager has been woken, and the track must
        // play all the same.
        engine::scene::World::BuildScope scope(world());
        world().CreateObject("MenuManager")->AddBehaviour<StartsMenuMusic>();
        game::sound::AddSoundManager(world());
    }
    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsMusicPlay("mfx_menu"));
    // Looking again after 0.2 s catches a later step of the start-up that would stop the track.
    Run(0.2);
    EXPECT_TRUE(made->IsMusicPlay("mfx_menu"));
}

TEST_F(SoundTest, AuthoredManagerCarriesEveryClip) {
    world().LoadSceneNow("Other");
    SoundManager* made = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        made = game::sound::AddSoundManager(world());
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SoundManager::Instance(), made);
    EXPECT_EQ(made->musics.size(), ClipNames::kMusics.size());
    EXPECT_EQ(made->sounds.size(), ClipNames::kSounds.size());
    // Equal list sizes would not reveal a clip stored under a wrong name, so each effect is also
    // looked up by its name.
    for (std::string_view name : ClipNames::kSounds) EXPECT_TRUE(made->GetAudioClipByName(name)) << name;
    auto* pool = engine::pool::Pool::Find("Pool_Sound");
    ASSERT_NE(pool, nullptr);
    // The pool comes filled in advance: sources are ready and idle before the first effect is
    // played.
    EXPECT_GE(pool->CountAll("sound_pool"), 8u);
    EXPECT_EQ(pool->CountActive("sound_pool"), 0u);

    SoundUtils::Menu();
    SoundUtils::CoinCollect();
    Run(0.2);
    EXPECT_TRUE(made->IsMusicPlay("mfx_menu"));
    // A peak above 0.05 shows that the clips hold audible sound, which the counts above would not
    // notice.
    EXPECT_GT(recorder_->peak(), 0.05f);
    // Still eight: the effect took one of the idle sources, and the music did not add a source to
    // the pool.
    EXPECT_EQ(pool->CountAll("sound_pool"), 8u);
}

}  // namespace
