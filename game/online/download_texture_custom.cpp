/*
 * Fetches a picture and hands it over as a texture, whatever the outcome. Download makes a
 * placeholder and waits for the transfer, while Decode turns the body into pixels and leaves them
 * in the response's processed value. Back in the routine, those pixels replace the placeholder's
 * before the callback runs.
 */
#include "game/online/download_texture_custom.h"

#include "engine/core/log.h"
#include "game/online/web_transfer.h"
#include "services/web/url_encoding.h"

namespace game::online {

namespace {

using DecodedImage = std::shared_ptr<const engine::render::Image>;

// Runs on the web client's worker: decoding a large picture would cost the main thread frames.
std::any Decode(const services::web::Response& response) {
    auto image = std::make_shared<engine::render::Image>();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    if (response.body.empty() || !engine::render::DecodeImage(bytes, response.body.size(), *image)) return {};
    // The any must hold exactly DecodedImage, pointer to const included: any_cast in Download
    // matches the exact type, and a plain shared_ptr to Image would read as a failure.
    return DecodedImage(std::move(image));
}

}  // namespace

engine::routine::Routine DownloadTextureCustom::Download(std::string url, Callback callback) {
    std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 4, TextureFormat::CompressedRgb, false);
    // url is not moved from, because the failure log below still needs it.
    services::web::Request request = services::web::Request::Get(url);
    request.process = &Decode;
    request.maxBodyBytes = std::size_t{8} << 20;  // pictures we show are far smaller
    WebTransfer transfer(std::move(request));
    co_await transfer.Finished();

    if (const auto* decoded = std::any_cast<DecodedImage>(&transfer.response().processed)) {
        texture->Load(*decoded);
    } else {
        engine::core::Log("[DownloadTextureCustom.class] - no image from " + services::web::LoggableUrl(url));
    }
    if (callback) callback(texture);
}

}  // namespace game::online
