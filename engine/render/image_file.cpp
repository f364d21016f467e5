/*
 * Moves 8-bit images between memory and encoded pictures using the stb libraries. Writing checks
 * the image, encodes it to PNG in memory and then stores the bytes; reading, from a file or a byte
 * buffer, always yields four channels per pixel. Failures come back as false, with a message where
 * the caller passed a string for one, and a failed read leaves the output image untouched.
 */
#include "engine/render/image_file.h"

#include <limits>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::render {

namespace {
// The encoder trusts the dimensions and reads that many bytes, so the buffer must match exactly:
// 2x3 pixels need 24 bytes.
bool Valid(const Image& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        if (error) *error = "empty image";
        return false;
    }
    return true;
}

// Encoded in memory, then written and closed with every result checked: stb's own file
// writer ignores them, so a full disk (or /dev/full) would pass as a written picture.
bool Write(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels,
           std::string* error) {
    std::vector<std::uint8_t> png;
    // stb may deliver the PNG in several pieces, so each is appended.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, pixels, width * channels)) {
        if (error) *error = "cannot encode " + path + " as PNG";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Buffered data may only hit a full disk when flushed, so the flush counts as part of the
    // write.
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    // Saved now because fclose may overwrite errno; it still runs after a failed write, to release
    // the handle.
    const int why = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(written ? errno : why);
        return false;
    }
    return true;
}
}  // namespace

bool WritePng(const std::string& path, const Image& image, std::string* error) {
    return Valid(image, error) && Write(path, image.width, image.height, 4, image.rgba.data(), error);
}

bool WriteGreyPng(const std::string& path, const Image& image, std::string* error) {
    if (!Valid(image, error)) return false;
    std::vector<std::uint8_t> grey(image.rgba.size() / 4);
    // Byte i * 4 is the red of pixel i.
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = image.rgba[i * 4];
    return Write(path, image.width, image.height, 1, grey.data(), error);
}

bool ReadImageFile(const std::string& path, Image& out, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = "cannot read image " + path + ": " + stbi_failure_reason();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

bool DecodeImage(const std::uint8_t* bytes, std::size_t size, Image& out) {
    int w = 0, h = 0, n = 0;
    // The header first: a small file may claim a picture of gigabytes, and nothing we show
    // needs more than this.
    constexpr int kMaxSide = 8192;
    // 16,777,216 pixels, or 64 MiB as RGBA: 4096x4096 just fits, 8192x4096 does not.
    constexpr long long kMaxPixels = 16LL << 20;
    // stb takes the length as an int, so a larger size would be cut by the cast.
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n)) return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxPixels)
        return false;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine::render
