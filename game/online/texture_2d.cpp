/*
 * Makes white textures and later swaps in decoded pictures, raising revision at each swap.
 */
#include "game/online/texture_2d.h"

namespace game::online {

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmaps) {
    auto texture = std::make_shared<Texture2D>();
    engine::render::Image pixels;
    pixels.width = width;
    pixels.height = height;
    // Four bytes a pixel: 4x4 takes 64 bytes. The casts come before the multiplication so that it
    // cannot overflow int.
    pixels.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xFF);
    texture->width = width;
    texture->height = height;
    texture->format = format;
    texture->mipmaps = mipmaps;
    texture->image = std::make_shared<const engine::render::Image>(std::move(pixels));
    return texture;
}

void Texture2D::Load(std::shared_ptr<const engine::render::Image> decoded) {
    // decoded must not be null, and its size is read before the move below empties it.
    width = decoded->width;
    height = decoded->height;
    format = TextureFormat::Rgba32;
    image = std::move(decoded);
    ++revision;
}

}  // namespace game::online
