/*
 * Guards the generated sound clips. One test generates the whole set twice and compares the
 * results with each other and with the WAV files under the asset path; the other measures the file
 * of each named clip for level, centre, length and clean ends. Both read those files, so the build
 * has to write them before the tests run.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/wav_file.h"
#include "engine/core/assets.h"
#include "game/sound/clip_names.h"
#include "tools/sound_gen/sound_bank.h"

namespace {

using engine::audio::WavFile;
using game::sound::ClipNames;

TEST(ClipAssetsTest, GeneratorIsDeterministicAndTheBuildWroteItsOutput) {
    const auto first = tools::sound_gen::GenerateAll();
    const auto second = tools::sound_gen::GenerateAll();
    // Both sizes are asserted before the loop because it indexes the two sets with the same i.
    ASSERT_EQ(first.size(), ClipNames::kMusics.size() + ClipNames::kSounds.size());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_TRUE(first[i].pcm == second[i].pcm) << first[i].name;

        // The file the game reads holds exactly these bytes.
        const auto path = engine::core::AssetPath("audio/" + first[i].name + ".wav");
        std::string error;
        auto onDisk = WavFile::Read(path, &error);
        // ASSERT stops the test here, so a file that could not be read is not dereferenced below.
        ASSERT_TRUE(onDisk) << error;
        EXPECT_EQ(onDisk->sampleRate, first[i].sampleRate);
        EXPECT_TRUE(onDisk->samples == first[i].pcm) << first[i].name;
    }
}

TEST(ClipAssetsTest, EveryNamedClipIsThereAndSoundsRight) {
    // A failed ASSERT in this lambda leaves the lambda alone, so the loops at the end still check
    // the remaining clips.
    auto check = [](std::string_view name, bool music) {
        std::string error;
        auto pcm = WavFile::Read(engine::core::AssetPath("audio/" + std::string(name) + ".wav"), &error);
        ASSERT_TRUE(pcm) << error;
        // Samples divided by the rate give seconds: 44100 samples at a rate of 22050 last 2.0.
        const double seconds = static_cast<double>(pcm->samples.size()) / pcm->sampleRate;
        int peak = 0;
        double mean = 0.0;
        for (std::int16_t s : pcm->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            mean += s;
        }
        mean /= static_cast<double>(pcm->samples.size());
        EXPECT_LT(peak, 30000) << name << ": clipped";
        EXPECT_GT(peak, 8000) << name << ": too quiet";
        // An average far from zero means that the whole wave is shifted to one side; up to 200
        // either way is accepted.
        EXPECT_LT(std::abs(mean), 200.0) << name << ": off centre";
        if (music) {
            EXPECT_GE(seconds, 30.0) << name;
            // A seamless loop: the wrap from the last frame to the first is no bigger a step
            // than the loop's ordinary steps.
            int largest = 0;
            for (std::size_t i = 1; i < pcm->samples.size(); ++i)
                largest = std::max(largest, std::abs(pcm->samples[i] - pcm->samples[i - 1]));
            // If the largest step inside the loop is 900, a jump of 700 from the last sample to
            // the first passes and one of 1000 fails.
            EXPECT_LE(std::abs(pcm->samples.front() - pcm->samples.back()), largest) << name;
        } else {
            EXPECT_LE(seconds, 2.0) << name << ": effects stay short";
            // One-shots begin and end silent so they never click.
            EXPECT_EQ(pcm->samples.front(), 0) << name;
            EXPECT_EQ(pcm->samples.back(), 0) << name;
        }
    };
    for (std::string_view name : ClipNames::kMusics) check(name, true);
    for (std::string_view name : ClipNames::kSounds) check(name, false);
}

}  // namespace
