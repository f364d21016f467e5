#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

// RIFF/WAVE files of 16-bit PCM, the format the sound generator writes and the game reads.
// Reading accepts mono or stereo (mixed down to mono) at any rate, and rejects anything
// malformed with a message instead of reading past the data.
class WavFile {
  public:
    struct Pcm {
        int sampleRate = 0;
        std::vector<std::int16_t> samples;  // mono
    };

    // Where a file's samples lie: its format and its data chunk (byte offset and length),
    // checked to lie inside the file.
    struct Layout {
        int sampleRate = 0;
        int channels = 0;
        std::size_t dataAt = 0;
        std::size_t dataBytes = 0;
    };
    static std::optional<Layout> Inspect(std::span<const std::uint8_t> bytes, std::string* error);
    static std::optional<Pcm> Parse(std::span<const std::uint8_t> bytes, std::string* error);
    static std::optional<Pcm> Read(const std::filesystem::path& file, std::string* error);

    // The bytes of a mono 16-bit file; the same samples always give the same bytes.
    static std::vector<std::uint8_t> Encode(int sampleRate, std::span<const std::int16_t> samples);
    // Writes through a temporary file renamed into place, so a reader never sees half a file.
    static bool Write(const std::filesystem::path& file, int sampleRate,
                      std::span<const std::int16_t> samples, std::string* error);
};

}  // namespace engine::audio
