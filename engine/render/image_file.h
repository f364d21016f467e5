#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// An 8-bit RGBA image, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool WritePng(const std::string& path, const Image& image, std::string* error);
// One channel (the red one) as a grey PNG: a quarter of the bytes for single-channel data.
bool WriteGreyPng(const std::string& path, const Image& image, std::string* error);
bool ReadImageFile(const std::string& path, Image& out, std::string* error);
bool DecodeImage(const std::uint8_t* bytes, std::size_t size, Image& out);

}  // namespace engine::render
