#include "engine/render/texture.h"

#include <map>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine::render {

namespace {
std::set<Texture*>& Live() {
    static std::set<Texture*> live;
    return live;
}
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
            const bool odd = ((x / 4) + (y / 4)) % 2 != 0;
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
            p[0] = odd ? 255 : 20;
            p[1] = 0;
            p[2] = odd ? 255 : 20;
            p[3] = 255;
        }
    return image;
}

Texture::Texture(Image image, std::string name) : image_(std::move(image)), name_(std::move(name)) {
    if (image_.width <= 0 || image_.height <= 0 ||
        image_.rgba.size() !=
            static_cast<std::size_t>(image_.width) * static_cast<std::size_t>(image_.height) * 4)
        image_ = MissingImage();
    Live().insert(this);
}

Texture::~Texture() {
    Live().erase(this);
    if (id_ && gl::Loaded()) gl::DeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
    return std::make_shared<Texture>(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::Load(std::string_view assetName) {
    auto it = Cache().find(assetName);
    if (it != Cache().end())
        if (auto shared = it->second.lock()) return shared;
    Image image;
    std::string error;
    if (!ReadImageFile(core::AssetPath(assetName).string(), image, &error)) {
        core::Log("[Texture] " + error);
        image = MissingImage();
    }
    auto texture = std::make_shared<Texture>(std::move(image), std::string(assetName));
    Cache()[std::string(assetName)] = texture;
    return texture;
}

GLuint Texture::Bind() {
    if (!id_) {
        gl::GenTextures(1, &id_);
        gl::BindTexture(GL_TEXTURE_2D, id_);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       image_.rgba.data());
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        if (mipmapped) {
            gl::GenerateMipmap(GL_TEXTURE_2D);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                              smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
            // Atlas tiles bleed into each other in small mip levels; stop before they blur together.
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
        } else {
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        }
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return id_;
    }
    gl::BindTexture(GL_TEXTURE_2D, id_);
    return id_;
}

void Texture::ReleaseAllGpu() {
    for (Texture* t : Live()) {
        if (t->id_ && gl::Loaded()) gl::DeleteTextures(1, &t->id_);
        t->id_ = 0;
    }
}

}  // namespace engine::render
