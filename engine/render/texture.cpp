/*
 * Moves pictures between CPU pixels and GL texture objects. Load and FromImage make a texture
 * whose pixels are checked on the way in; the first Bind uploads them and, where there is a source
 * to make them again, frees the CPU copy. Restore refills it when image() or a later upload needs
 * it. Two file-wide registries stand behind this: a set of living textures, walked by
 * ReleaseAllGpu, and a name cache used by Load.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <map>
#include <set>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/mipmaps.h"

namespace engine::render {

namespace {
// Non-owning pointers: the constructor adds a texture and the destructor removes it, so
// ReleaseAllGpu meets no dead one.
std::set<Texture*>& Live() {
    static std::set<Texture*> live;
    return live;
}
// Weak pointers, so the cache keeps no texture alive; an expired entry is overwritten at the next
// Load of its name.
std::map<std::string, std::weak_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
    return cache;
}
}  // namespace

Image MissingImage() {
    Image image;
    image.width = image.height = 16;
    image.rgba.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Squares of 4 pixels: x=5, y=2 gives 1+0, odd and magenta; x=5, y=6 gives 1+1, even
            // and dark.
            const bool odd = ((x / 4) + (y / 4)) % 2 != 0;
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
            p[0] = odd ? 255 : 20;
            p[1] = 0;
            p[2] = odd ? 255 : 20;
            p[3] = 255;
        }
    return image;
}

namespace {
// A usable picture: the checkerboard instead of one whose size and bytes disagree.
Image Checked(Image image) {
    // The upload reads width * height * 4 bytes, so a shorter buffer would be read past its end.
    // The signs are tested before the casts to unsigned.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return MissingImage();
    return image;
}
}  // namespace

Texture::Texture(Image image, std::string name, ImageSource source)
    : image_(Checked(std::move(image))), name_(std::move(name)), source_(std::move(source)) {
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
    Live().insert(this);
}

const Image& Texture::image() const {
    Restore();
    return image_;
}

// Empty pixels are the sign that they were let go. Bind empties only the bytes, so width() and
// height() still answer meanwhile.
void Texture::Restore() const {
    if (!holdsPixels() && source_) image_ = Checked(source_());
}

Texture::~Texture() {
    Live().erase(this);
    if (id_ && gl::Loaded()) gl::DeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name, ImageSource source) {
    return std::make_shared<Texture>(std::move(image), std::move(name), std::move(source));
}

std::shared_ptr<Texture> Texture::Load(std::string_view assetName) {
    auto it = Cache().find(assetName);
    if (it != Cache().end())
        if (auto shared = it->second.lock()) return shared;
    // The file is read again only if the GPU copy is lost.
    auto read = [path = core::AssetPath(assetName).string()](bool log) {
        Image image;
        std::string error;
        if (!ReadImageFile(path, image, &error)) {
            // Only the first read logs; the source passes false, so a missing file is not reported
            // again at each restore.
            if (log) core::Log("[Texture] " + error);
            image = MissingImage();
        }
        return image;
    };
    // The source holds its own copy of the path and no pointer to the texture, so it outlives
    // assetName and makes no ownership cycle.
    auto texture =
        std::make_shared<Texture>(read(true), std::string(assetName), [read] { return read(false); });
    Cache()[std::string(assetName)] = texture;
    return texture;
}

GLuint Texture::Bind() {
    // smooth, mipmapped and redOnly are read only during an upload, so changing them later shows
    // only after ReleaseAllGpu.
    if (id_) {
        gl::BindTexture(GL_TEXTURE_2D, id_);
        return id_;
    }
    Restore();
    gl::GenTextures(1, &id_);
    gl::BindTexture(GL_TEXTURE_2D, id_);
    // Rows are packed tight. With GL's default alignment of 4, a red-only row 5 pixels wide would
    // be read as 8 bytes.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    auto upload = [this](GLint level, const Image& image) {
        if (redOnly) {
            std::vector<std::uint8_t> red(image.rgba.size() / 4);
            for (std::size_t i = 0; i < red.size(); ++i) red[i] = image.rgba[i * 4];
            gl::TexImage2D(GL_TEXTURE_2D, level, GL_R8, image.width, image.height, 0, GL_RED,
                           GL_UNSIGNED_BYTE, red.data());
        } else {
            gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, image.rgba.data());
        }
    };
    upload(0, image_);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    if (mipmapped) {
        // Atlas tiles bleed into each other in small mip levels; stop before they blur together.
        constexpr int kMaxLevel = 3;
        const int below = MipLevelsBelow(image_.width, image_.height, kMaxLevel);
        Image level;
        for (int i = 1; i <= below; ++i) {
            // Each level is halved from the one before it, the first from the full picture.
            level = HalfSize(i == 1 ? image_ : level);
            upload(i, level);
        }
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                          smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
        // Without this limit GL expects levels down to 1x1 and treats the texture as incomplete.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, below);
    } else {
        // GL's default minifying filter wants mipmaps, so a single level needs its own.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GPU has them now; the source makes them again if they are ever needed.
    if (source_) std::vector<std::uint8_t>().swap(image_.rgba);
    return id_;
}

void Texture::ReleaseAllGpu() {
    for (Texture* t : Live()) {
        if (t->id_ && gl::Loaded()) gl::DeleteTextures(1, &t->id_);
        // A zero id makes the next Bind upload again.
        t->id_ = 0;
    }
}

}  // namespace engine::render
