/*
 * Serves small generated pictures and failing replies from a local test server, downloads each
 * through a coroutine, and checks the texture handed to the callback. The pictures are encoded in
 * memory from one gradient, so the expected pixels can be computed again after the download. One
 * test covers size, format and revision for good and bad replies alike; the other compares the
 * pixels of a PNG. Routes must be filled before the coroutine starts, and results are read only
 * after Settle().
 */
#include "game/online/download_texture_custom.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "game/base/mono_base.h"
#include "tests/game/online/online_fixture.h"

namespace {

using game::online::DownloadTextureCustom;
using game::online::Texture2D;
using game::online::TextureFormat;

// The encoder may deliver its output in several pieces, so each one is added to the end of the
// string passed as context.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// A w x h picture whose pixel (x, y) is (x * 40, y * 40, 200, 255).
std::vector<std::uint8_t> Gradient(int w, int h) {
    // The casts keep only the low byte: at x = 7, 280 wraps to 24. The 3 x 5 picture peaks at 160
    // and never wraps.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 200, 255});
    return rgba;
}

std::string Png(int w, int h) {
    std::string out;
    const auto rgba = Gradient(w, h);
    // The last argument is the row stride in bytes, 12 for a width of 3.
    stbi_write_png_to_func(&Append, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

std::string Jpeg(int w, int h) {
    std::string out;
    const auto rgba = Gradient(w, h);
    // JPEG is lossy and stores no alpha, so these pixels can't be compared exactly; only the size
    // is checked.
    stbi_write_jpg_to_func(&Append, &out, w, h, 4, rgba.data(), 95);
    return out;
}

class DownloadTextureCustomTest : public testing_support::OnlineTest {};

TEST_F(DownloadTextureCustomTest, ReceivedImagesBecomeTexturesOfTheirSize) {
    routes_["/a.png"] = {200, "image/png", Png(3, 5), {}, false};
    routes_["/b.jpg"] = {200, "image/jpeg", Jpeg(16, 8), {}, false};
    routes_["/c.txt"] = {200, "text/plain", "this is not a picture", {}, false};
    routes_["/d.png"] = {404, "text/html", "<h1>gone</h1>", {}, false};
    testing_support::RefusingPort refusing;
    struct Case {
        std::string url;
        int width, height;
        TextureFormat format;
    };
    const Case cases[] = {
        {server_.Url("/a.png"), 3, 5, TextureFormat::Rgba32},
        {server_.Url("/b.jpg"), 16, 8, TextureFormat::Rgba32},
        {server_.Url("/c.txt"), 4, 4, TextureFormat::CompressedRgb},  // the placeholder stays
        {server_.Url("/d.png"), 4, 4, TextureFormat::CompressedRgb},
        {refusing.Url("/e.png"), 4, 4, TextureFormat::CompressedRgb},
    };
    auto* viewer = world().CreateObject("Viewer")->AddBehaviour<game::frame::MonoBase>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::shared_ptr<Texture2D> got;
        // Counts calls because a failed download must also report exactly once.
        int calls = 0;
        viewer->StartCoroutine(DownloadTextureCustom::Download(c.url, [&](std::shared_ptr<Texture2D> t) {
            got = std::move(t);
            ++calls;
        }));
        Settle();
        Frames(1);
        ASSERT_EQ(calls, 1);
        ASSERT_TRUE(got && got->image);
        EXPECT_EQ(got->width, c.width);
        EXPECT_EQ(got->height, c.height);
        EXPECT_EQ(got->format, c.format);
        EXPECT_FALSE(got->mipmaps);
        EXPECT_EQ(got->image->width, c.width);
        EXPECT_EQ(got->image->height, c.height);
        // Four bytes per pixel, 60 for 3 x 5; the placeholder's 4 x 4 image holds 64 despite its
        // compressed format.
        EXPECT_EQ(got->image->rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
        EXPECT_EQ(got->revision, c.format == TextureFormat::Rgba32 ? 1u : 0u);
    }
}

TEST_F(DownloadTextureCustomTest, PngPixelsArriveExactly) {
    routes_["/a.png"] = {200, "image/png", Png(3, 5), {}, false};
    std::shared_ptr<Texture2D> got;
    auto* viewer = world().CreateObject("Viewer")->AddBehaviour<game::frame::MonoBase>();
    viewer->StartCoroutine(DownloadTextureCustom::Download(server_.Url("/a.png"), [&](auto t) { got = t; }));
    Settle();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->image->rgba, Gradient(3, 5));
}

}  // namespace
