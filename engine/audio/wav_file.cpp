/*
 * Reads and writes 16-bit PCM WAV data. Inspect walks the chunks, checks the format and returns
 * where the samples lie, without copying them. Parse builds on it to produce mono samples, and
 * Read loads a file and passes its bytes to Parse. In the other direction Encode builds a mono
 * file in memory, and Write puts it on disk under a temporary name before renaming it.
 */
#include "engine/audio/wav_file.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::audio {

namespace {

// Built byte by byte, so neither the machine's byte order nor the pointer's alignment matters: 22
// 56 00 00 in hex reads as 0x5622, or 22050.
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::optional<WavFile::Layout> WavFile::Inspect(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [error](const char* message) {
        if (error) *error = message;
        return std::optional<Layout>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    Layout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    // Each chunk opens with a 4-byte tag and a 4-byte size; fewer than 8 bytes left over end the
    // walk.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        const std::size_t bodyAt = at + 8;
        // The loop condition keeps bodyAt within the data, so this subtraction cannot wrap, while
        // adding a huge size to bodyAt could where size_t is 32 bits.
        if (size > bytes.size() - bodyAt) return fail("chunk runs past the end of the file");
        const std::uint8_t* body = bytes.data() + bodyAt;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16, with the bit depth in the last two.
            if (size < 16) return fail("format chunk too short");
            const std::uint16_t format = U16(body);
            layout.channels = U16(body + 2);
            layout.sampleRate = static_cast<int>(U32(body + 4));
            const int bits = U16(body + 14);
            // 0xFFFE (extensible) carries plain PCM too when its sub-format says so; the
            // generator never writes it, so only the plain tag is accepted.
            if (format != 1) return fail("only PCM data is supported");
            if (bits != 16) return fail("only 16-bit samples are supported");
            if (layout.channels < 1 || layout.channels > 2) return fail("only mono or stereo is supported");
            if (layout.sampleRate < 1000 || layout.sampleRate > 192000)
                return fail("sample rate out of range");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return fail("data before the format chunk");
            layout.dataAt = bodyAt;
            layout.dataBytes = size;
            // The first data chunk ends the walk; whatever follows it is not looked at.
            return layout;
        }
        // A 5-byte chunk at 12 has its body at 20, and the next chunk starts at 26.
        at = bodyAt + size + (size & 1u);  // chunks are padded to even sizes
    }
    return fail("no data chunk");
}

std::optional<WavFile::Pcm> WavFile::Parse(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto layout = Inspect(bytes, error);
    if (!layout) return std::nullopt;
    const std::uint8_t* body = bytes.data() + layout->dataAt;
    Pcm pcm;
    pcm.sampleRate = layout->sampleRate;
    // Counts whole frames only: 10 bytes of stereo make 2 frames, and the last 2 bytes are
    // dropped.
    const std::size_t frames = layout->dataBytes / (2u * static_cast<std::size_t>(layout->channels));
    pcm.samples.resize(frames);
    if (layout->channels == 1) {
        for (std::size_t i = 0; i < frames; ++i)
            pcm.samples[i] = static_cast<std::int16_t>(U16(body + 2 * i));
    } else {
        for (std::size_t i = 0; i < frames; ++i) {
            // The cast to 16 bits restores the sign: 0xFFFF becomes -1, not 65535.
            const int left = static_cast<std::int16_t>(U16(body + 4 * i));
            const int right = static_cast<std::int16_t>(U16(body + 4 * i + 2));
            // The sum is taken as int, so two loud channels do not overflow: 30000 and 20000 give
            // 25000.
            pcm.samples[i] = static_cast<std::int16_t>((left + right) / 2);
        }
    }
    return pcm;
}

std::optional<WavFile::Pcm> WavFile::Read(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return std::nullopt;
    }
    // One read of the whole file: music loops are over a megabyte each.
    const std::streamoff size = in.tellg();
    // An empty file skips the read below and is then turned down by Parse.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (!bytes.empty())
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A read that comes up short also sets the stream's fail state, so a partly filled buffer
    // never reaches Parse.
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::string why;
    auto pcm = Parse(bytes, &why);
    if (!pcm && error) *error = file.string() + ": " + why;
    return pcm;
}

std::vector<std::uint8_t> WavFile::Encode(int sampleRate, std::span<const std::int16_t> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Everything after the first 8 bytes: 100 samples hold 200 data bytes, giving 236 here in a
    // 244-byte file.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, one channel of 2 bytes a sample: 44100 at 22050 Hz. Bytes per frame and
    // bits per sample follow.
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    // Two bytes a sample keep this size even, so no padding byte is needed at the end.
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, int sampleRate, std::span<const std::int16_t> samples,
                    std::string* error) {
    const std::vector<std::uint8_t> bytes = Encode(sampleRate, samples);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may only reach the disk now, and a
        // failure then must count too.
        out.close();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    // The temporary file sits in the same folder, so the rename swaps it in as a whole, and a
    // mapping of the old file keeps its old bytes.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        if (error) *error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine::audio
