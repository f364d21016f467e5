#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/image_file.h"

namespace game::online {

enum class TextureFormat {
    CompressedRgb,  // the placeholder's format, as a real GPU would hold it
    Rgba32,
};

// A texture as the game holds it: CPU pixels the renderer uploads. `revision` changes
// whenever the pixels or size do, so the renderer re-uploads exactly when it is stale.
// The pixels stay shared so an uploaded copy and the game's copy need not be duplicated.
struct Texture2D {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba32;
    bool mipmaps = false;
    std::shared_ptr<const engine::render::Image> image;
    std::uint32_t revision = 0;

    // A texture of that size whose pixels are opaque white.
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format, bool mipmaps);
    // Takes the image's size and pixels (RGBA, 8 bits a channel).
    void Load(std::shared_ptr<const engine::render::Image> decoded);
};

}  // namespace game::online
