/*
 * Tests the sound code from WAV bytes up to the device. The AudioTest cases replace the engine's
 * backend with one that records the mix, step the engine by game time, and inspect the recorded
 * samples and events. The WAV and clip cache tests check parsing, lookup by name and playback
 * straight from mapped files, and the last test opens a device under a driver name that does not
 * exist. Asset root, clip cache, log sink and environment are shared by the whole process, so
 * tests that change them put them back.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recording_backend.h"
#include "engine/audio/sdl_backend.h"
#include "engine/audio/wav_file.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::ClipRef;
using engine::audio::RecordingBackend;
using engine::audio::WavFile;
using Kind = engine::audio::AudioBackend::Event::Kind;

constexpr int kRate = engine::audio::Mixer::kDefaultRate;

// A steady tone, so any frame of it is loud and silence is easy to tell apart.
ClipRef Tone(const std::string& name, double seconds, double amplitude = 0.5) {
    // The length is seconds times the rate, and an amplitude of 1.0 peaks at 32767, the largest
    // 16-bit sample, so nothing wraps.
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(amplitude * 32767.0 *
                                           std::sin(2.0 * 3.14159265358979 * 441.0 * i / kRate));
    return std::make_shared<const AudioClip>(name, kRate, std::move(pcm));
}

// Sum of squared samples between two times in seconds, not an average, so it grows with the
// window. The end is clamped to what was recorded. A tone of amplitude 0.5 mixed at full volume
// adds about 0.125 per sample.
float Energy(const std::vector<float>& s, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate),
               b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
    float e = 0.0f;
    for (std::size_t i = a; i < b; ++i) e += s[i] * s[i];
    return e;
}

class AudioTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine takes ownership of the backend, so the raw pointer is fetched before the move
        // and is valid only while this backend stays installed.
        auto backend = std::make_unique<RecordingBackend>(true);
        recorder_ = backend.get();
        engine().audio().SetBackend(std::move(backend));
        source_ = world().CreateObject("Speaker")->AddBehaviour<AudioSource>();
    }
    RecordingBackend* recorder_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioTest, PlaybackFollowsGameTimeExactly) {
    source_->SetClip(Tone("tone", 1.0));
    source_->Play();
    Run(0.5);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5, 1.0 / 60.0);
    // 0.5 s and 0.55 s make 30 + 33 = 63 frames, or 1.05 s, just past the end of the one-second
    // clip.
    Run(0.55);
    EXPECT_FALSE(source_->isPlaying());
    // No drift: whole frames of 1/60 s mix exactly rate/60 frames each.
    EXPECT_EQ(recorder_->framesMixed(), static_cast<std::size_t>(kRate * 63 / 60));
    // The two windows stop 10 ms short of the clip's end and start 10 ms after it, which keeps the
    // boundary itself out of the check.
    EXPECT_GT(Energy(recorder_->samples(), 0.0, 0.99), 100.0f);
    EXPECT_LT(Energy(recorder_->samples(), 1.01, 1.05), 1e-6f);

    source_->SetLoop(true);
    source_->Play();
    Run(2.5);
    EXPECT_TRUE(source_->isPlaying());
    // 2.5 s through a one-second loop is two full rounds and a half, so the position is back at
    // 0.5.
    EXPECT_NEAR(source_->time(), 0.5, 1.0 / 30.0);
}

TEST_F(AudioTest, DelayedPlayIsSilentUntilItsTime) {
    source_->SetClip(Tone("tone", 1.0));
    source_->PlayDelayed(0.5f);
    EXPECT_TRUE(source_->isPlaying());  // waiting counts as playing
    Run(1.0);
    // The delay travels with a single start event instead of the source starting late, so the
    // start can fall inside a frame's block of samples.
    ASSERT_EQ(recorder_->events().size(), 1u);
    EXPECT_DOUBLE_EQ(recorder_->events()[0].delay, 0.5);
    EXPECT_LT(Energy(recorder_->samples(), 0.0, 0.499), 1e-6f);
    EXPECT_GT(Energy(recorder_->samples(), 0.5, 0.6), 10.0f);
}

TEST_F(AudioTest, StopPauseAndDeactivation) {
    source_->SetClip(Tone("tone", 2.0));
    source_->Play();
    Run(0.2);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    const float at = source_->time();
    Run(0.3);
    EXPECT_FLOAT_EQ(source_->time(), at);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());

    // A stop fades out within a few milliseconds instead of cutting mid-wave.
    const std::size_t cut = recorder_->samples().size();
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    Run(0.1);
    const auto& s = recorder_->samples();
    // Sample positions are turned into seconds because Energy takes times. From 200 samples after
    // the stop the output has to be silent.
    EXPECT_LT(Energy(s, (cut + 200) / double(kRate), (cut + 2000) / double(kRate)), 1e-9f);
    float jump = 0.0f;
    // Finds the largest step between neighbouring samples during the fade. The tone alone moves by
    // at most 0.5 * 2 * pi * 441 / rate per sample, about 0.031 at 44100 Hz, while a hard cut near
    // a crest would jump by almost 0.5.
    for (std::size_t i = cut; i + 1 < cut + 200; ++i) jump = std::max(jump, std::fabs(s[i + 1] - s[i]));
    EXPECT_LT(jump, 0.05f);

    source_->Play();
    source_->object().SetActive(false);  // a source put away falls silent
    EXPECT_FALSE(source_->isPlaying());
    // One stop came from Stop above, the second from deactivating the object.
    EXPECT_EQ(recorder_->Count(Kind::Stop, "tone"), 2u);
    source_->Play();  // refused while inactive
    EXPECT_FALSE(source_->isPlaying());

    source_->object().SetActive(true);
    source_->Play();
    world().Destroy(&source_->object());
    // Destroying the object while it plays has to stop the voice, or the mixer would go on playing
    // for a source that is gone.
    EXPECT_EQ(recorder_->Count(Kind::Stop, "tone"), 3u);
    // The voice remains in the mixer while it fades, so a few frames pass before the count is
    // read.
    Run(0.05);
    EXPECT_EQ(engine().audio().mixer().VoiceCount(), 0u);
}

TEST_F(AudioTest, ManyLoudVoicesNeverClip) {
    const ClipRef loud = Tone("loud", 0.5, 1.0);
    for (int i = 0; i < 24; ++i) {
        auto* s = world().CreateObject("S" + std::to_string(i))->AddBehaviour<AudioSource>();
        s->SetClip(loud);
        s->Play();
    }
    Run(0.3);
    // Twenty-four equal tones in step would add up to a peak of 24. The lower bound shows that the
    // mix is held near full scale and not just turned far down.
    EXPECT_LE(recorder_->peak(), 1.0f);
    EXPECT_GT(recorder_->peak(), 0.9f);
}

TEST_F(AudioTest, PausedEngineHoldsPlayback) {
    source_->SetClip(Tone("tone", 1.0));
    source_->Play();
    Run(0.25);
    engine().SetPaused(true);
    Run(1.0);
    // Pausing the engine stops the clock, not the source: it still counts as playing and keeps its
    // position.
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.25, 1.0 / 60.0);
    engine().SetPaused(false);
    // 0.25 s before the pause and 0.8 s after it make 1.05 s, enough to finish the clip.
    Run(0.8);
    EXPECT_FALSE(source_->isPlaying());
}

TEST(WavFileTest, RoundTripAndBadFiles) {
    // Includes both ends of the 16-bit range, where a conversion with a wrong scale or sign would
    // show.
    const std::vector<std::int16_t> pcm = {0, 1000, -1000, 32767, -32768, 5};
    const auto bytes = WavFile::Encode(22050, pcm);
    std::string error;
    auto back = WavFile::Parse(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->samples, pcm);

    // Copies the good file and overwrites bytes from one offset on. In the plain 44-byte WAV
    // header the format tag is at 20, the channel count at 22, the sample rate at 24, the bits per
    // sample at 34 and the data size at 40.
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> with) {
        auto b = bytes;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } bad[] = {
        {"empty", {}},
        {"not riff", patched(0, {'R', 'I', 'F', 'X'})},
        {"truncated data", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"huge chunk", patched(40, {0xff, 0xff, 0xff, 0x7f})},
        {"8-bit", patched(34, {8, 0})},
        {"float format", patched(20, {3, 0})},
        {"six channels", patched(22, {6, 0})},
        {"zero rate", patched(24, {0, 0, 0, 0})},
        {"header only", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 36)},
    };
    for (const auto& c : bad) {
        // Cleared each time, so a message left by the previous case cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(WavFile::Parse(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    // Stereo is mixed down to mono.
    auto stereo = bytes;
    stereo[22] = 2;
    auto down = WavFile::Parse(stereo, &error);
    ASSERT_TRUE(down);
    // The same six samples now read as three left and right pairs, which gives three mono samples.
    EXPECT_EQ(down->samples.size(), pcm.size() / 2);
    EXPECT_EQ(down->samples[0], 500);  // (0 + 1000) / 2
}

TEST(ClipCacheTest, LoadsByPlainNameOnly) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "audio");
    // 2205 samples at 22050 a second last 0.1 s, the length expected below.
    const std::vector<std::int16_t> pcm(2205, 100);
    ASSERT_TRUE(WavFile::Write(dir.path() / "audio" / "blip.wav", 22050, pcm, nullptr));
    engine::core::SetAssetRoot(dir.path());
    // Clips are cached by name across tests, so the cache is emptied after the root changes and
    // again at the end.
    engine::audio::ClipCache::Clear();
    std::vector<std::string> lines;
    auto previous = engine::core::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });

    ClipRef clip = engine::audio::ClipCache::Load("blip");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(engine::audio::ClipCache::Load("blip"), clip);  // read once
    // "../audio/blip" would lead to the real file if it were joined to the path, so it shows that
    // the name itself is refused.
    for (const char* name : {"../audio/blip", "audio/blip", "", "..", "missing"})
        EXPECT_FALSE(engine::audio::ClipCache::Load(name)) << name;
    EXPECT_FALSE(engine::audio::ClipCache::Load("missing"));
    EXPECT_EQ(lines.size(), 5u);  // one line per bad name, not per attempt

    // The sink writes to a local vector, so it has to be removed before the test returns.
    engine::core::SetLogSink(previous);
    engine::core::SetAssetRoot({});
    engine::audio::ClipCache::Clear();
}

// A mono file is played from where its samples lie in the file: the clip holds exactly the
// file's samples, and keeps them when a new file is renamed over the old one. Stereo files
// are mixed down as they are read.
TEST(ClipCacheTest, ClipsHoldTheFilesSamplesEvenWhenTheFileIsReplaced) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "audio");
    // An odd count, so the stereo reading is left with a sample that has no partner: 3001 samples
    // make 1500 frames.
    std::vector<std::int16_t> pcm(3001);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(i * 37 % 3000) - 1500;
    ASSERT_TRUE(WavFile::Write(dir.path() / "audio" / "tune.wav", 22050, pcm, nullptr));
    auto stereo = WavFile::Encode(44100, pcm);
    stereo[22] = 2;  // the same bytes read as left and right pairs
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir.path() / "audio" / "pair.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(stereo.data()), static_cast<std::streamsize>(stereo.size()));
    engine::core::SetAssetRoot(dir.path());
    engine::audio::ClipCache::Clear();

    ClipRef tune = engine::audio::ClipCache::Load("tune");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->sampleRate(), 22050);
    EXPECT_TRUE(std::equal(tune->samples().begin(), tune->samples().end(), pcm.begin(), pcm.end()));
    ASSERT_TRUE(
        WavFile::Write(dir.path() / "audio" / "tune.wav", 22050, std::vector<std::int16_t>(10, 7), nullptr));
    // The loaded clip still has its 3001 samples although the name now leads to a file of 10.
    EXPECT_TRUE(std::equal(tune->samples().begin(), tune->samples().end(), pcm.begin(), pcm.end()));

    ClipRef pair = engine::audio::ClipCache::Load("pair");
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->frames(), pcm.size() / 2);
    // Frame 1 averages samples 2 and 3: (-1426 + -1389) / 2 is -1407, as integer division rounds
    // towards zero.
    EXPECT_EQ(pair->samples()[1], (pcm[2] + pcm[3]) / 2);

    engine::core::SetAssetRoot({});
    engine::audio::ClipCache::Clear();
}

// Resident kilobytes of the mapping that holds `at`, or -1 where the system does not say.
long ResidentKb(const void* at) {
    std::ifstream maps("/proc/self/smaps");
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        unsigned long from = 0, to = 0;
        // A mapping starts with a line such as "7f00-7f10 r--p", two hexadecimal addresses joined
        // by a dash; the field lines below it do not match. The end address is exclusive.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2 && line.find(' ') < 30) {
            inside = address >= from && address < to;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            // Skips "Rss:"; strtol passes over the spaces and stops before the unit.
            return std::strtol(line.c_str() + 4, nullptr, 10);
        }
    }
    return -1;
}

// Music plays from its mapped file and lets go of what it has played: the mix is the same as
// from samples in memory, through a loop's seam too, and an ended voice leaves nothing held.
TEST(ClipCacheTest, LongMappedClipsLetGoOfWhatTheyPlayed) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "audio");
    // Five full stretches and a remainder, so playback crosses several points where memory is let
    // go and ends partway through one.
    std::vector<std::int16_t> pcm(AudioClip::kPlayedStretch * 5 + 777);
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(i * 7919 % 60000) - 30000;
    ASSERT_TRUE(WavFile::Write(dir.path() / "audio" / "song.wav", kRate, pcm, nullptr));
    engine::core::SetAssetRoot(dir.path());
    engine::audio::ClipCache::Clear();
    ClipRef mapped = engine::audio::ClipCache::Load("song");
    ASSERT_TRUE(mapped);
    // Measured before playback, as reading the samples would bring their pages into memory.
    const long loadedKb = ResidentKb(mapped->samples().data());
    ClipRef owned = std::make_shared<const AudioClip>("song", kRate, pcm);

    engine::audio::Mixer fromFile, fromMemory;
    const auto loops = fromFile.Start({mapped, 1.0f, true, 0});
    fromMemory.Start({owned, 1.0f, true, 0});
    std::vector<float> a(4096), b(4096);
    bool same = true;
    // Renders at least twice the clip's length, so the loop's seam is crossed.
    for (std::size_t done = 0; done < pcm.size() * 2; done += a.size()) {
        fromFile.Render(a);
        fromMemory.Render(b);
        // Compares blocks exactly and gathers the result, so a difference gives one failure and
        // not one per block.
        same = same && a == b;
    }
    EXPECT_TRUE(same);
    fromFile.Stop(loops);
    // The stopped voice needs some rendering to fade out; the limit of eight blocks makes one that
    // never ends a failure, not a hang.
    for (int i = 0; i < 8 && fromFile.VoiceCount() > 0; ++i) fromFile.Render(a);
    EXPECT_EQ(fromFile.VoiceCount(), 0u);
    if (loadedKb >= 0) {
        EXPECT_LE(loadedKb, 8);  // the header was read, the samples wait until played
        EXPECT_LE(ResidentKb(mapped->samples().data()), 8);
    }

    engine::core::SetAssetRoot({});
    engine::audio::ClipCache::Clear();
}

TEST(SdlBackendTest, NoSoundDeviceFallsBackWithoutFailing) {
    // A driver that cannot exist stands in for a machine without a sound card.
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        engine::audio::AudioSystem audio;
        audio.OpenDevice();
        EXPECT_TRUE(audio.backend().realTime());
        EXPECT_STREQ(audio.backend().name(), "sdl");
        // "dummy" is SDL's driver without sound output, so the device counts as open and real-time
        // playback goes on unheard.
        EXPECT_EQ(static_cast<engine::audio::SdlBackend&>(audio.backend()).driver(), "dummy");
        audio.CloseDevice();
        EXPECT_FALSE(audio.backend().realTime());

        // The same on a thread: silent until it is taken, then the device; closing waits for
        // one still opening, and an audio system may go with one still opening.
        audio.OpenDeviceInBackground();
        // Opening in the background changes nothing until WaitForDevice takes the result, so this
        // check does not depend on how fast the thread is.
        EXPECT_FALSE(audio.backend().realTime());
        audio.WaitForDevice();
        EXPECT_TRUE(audio.backend().realTime());
        EXPECT_EQ(static_cast<engine::audio::SdlBackend&>(audio.backend()).driver(), "dummy");
        audio.CloseDevice();
        audio.OpenDeviceInBackground();
        // Closing at once must also deal with the opening still under way, or the device could
        // turn up after the close.
        audio.CloseDevice();
        EXPECT_FALSE(audio.backend().realTime());
        audio.OpenDeviceInBackground();
    }
    if (saved) {
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    } else {
        // A variable that was not set before is removed, since an empty value is not the same as
        // none.
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
