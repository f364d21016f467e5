#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gl.h"
#include "engine/render/image_file.h"

namespace engine::render {

// Makes a texture's pixels again: reads its file once more, or draws them again.
using ImageSource = std::function<Image()>;

// A picture the renderer samples. It keeps its pixels on the CPU and goes to the GPU the
// first time something draws with it, so scenes can be built (and tested) without a GL
// context. A texture that has a source lets its pixels go once they are on the GPU and makes
// them again when they are asked for or the GPU copy is lost (a phone's context goes away
// with the app in the background); one without keeps them.
// Filtering is nearest for the blocky look, mipmapped so far faces do not shimmer.
// NOTE: anisotropic filtering stays off: Mesa's software renderer crawls with it.
class Texture {
  public:
    explicit Texture(Image image, std::string name = {}, ImageSource source = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(Image image, std::string name = {}, ImageSource source = {});
    // Loads a PNG from the assets folder once and shares it; a missing file gives a loud
    // checkerboard and one log line rather than a crash.
    static std::shared_ptr<Texture> Load(std::string_view assetName);

    // The pixels, made again from the source if they were let go.
    const Image& image() const;
    // Whether the pixels are in memory now (false once uploaded, for a texture with a source).
    bool holdsPixels() const { return !image_.rgba.empty(); }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const std::string& name() const { return name_; }
    // Unique to this texture for the whole run (an address may come back for another one).
    std::uint64_t serial() const { return serial_; }
    bool smooth = false;    // linear magnification (text, soft sprites)
    bool mipmapped = true;  // false: one level, sampled as is (interface sheets, the font)
    bool redOnly = false;   // only the red channel goes to the GPU (one byte a pixel)

    // Uploads if needed and binds to the active texture unit. Needs a current GL context.
    GLuint Bind();
    // Forgets GPU objects of every texture (the context is about to go away).
    static void ReleaseAllGpu();

  private:
    void Restore() const;

    mutable Image image_;
    std::string name_;
    ImageSource source_;
    GLuint id_ = 0;
    std::uint64_t serial_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A plain checkerboard, the picture of a texture that could not be read.
Image MissingImage();

}  // namespace engine::render
