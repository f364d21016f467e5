/*
 * Moves 8-bit RGBA pictures between memory and image files through the stb libraries. The writers
 * check that the pixel buffer fits the stated size, then share one PNG call. The readers ask stb
 * for four channels whatever the source holds, copy the pixels into the Image and free stb's
 * buffer. A failed read returns false before the output image is touched.
 */
#include "engine/render/image_file.h"

#include <limits>

#include <cerrno>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::render {

namespace {
bool Valid(const Image& image, std::string* error) {
    // The casts widen before multiplying, so a large width times height does not overflow int. A
    // buffer of the wrong length is refused too, since the PNG writer takes only a pointer and
    // trusts the size.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        if (error) *error = "empty image";
        return false;
    }
    return true;
}

bool Write(const std::string& path, int width, int height, int channels, const std::uint8_t* pixels,
           std::string* error) {
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels, width * channels)) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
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
    // Each pixel starts with its red byte at i * 4: pixel 3 comes from byte 12.
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = image.rgba[i * 4];
    return Write(path, image.width, image.height, 1, grey.data(), error);
}

bool ReadImageFile(const std::string& path, Image& out, std::string* error) {
    int w = 0, h = 0, n = 0;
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
    // 16,777,216 pixels, or 64 MiB as RGBA: 8192 x 2048 just passes, 8192 x 4096 does not, though
    // each side alone is allowed.
    constexpr long long kMaxPixels = 16LL << 20;
    // stb takes the length as an int, so the range is checked before the casts below.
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
