#include "game/online/download_texture_custom.h"

#include "engine/core/log.h"
#include "game/online/web_transfer.h"
#include "services/web/url_encoding.h"

namespace game::online {

engine::routine::Routine DownloadTextureCustom::Download(std::string url, Callback callback) {
    std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 4, TextureFormat::CompressedRgb, false);
    WebTransfer transfer(services::web::Request{services::web::Method::Get, url, {}});
    co_await transfer.Finished();

    const std::string& body = transfer.response().body;
    engine::render::Image decoded;
    if (!body.empty() && engine::render::DecodeImage(reinterpret_cast<const std::uint8_t*>(body.data()),
                                                     body.size(), decoded)) {
        texture->Load(std::move(decoded));
    } else {
        engine::core::Log("[DownloadTextureCustom.class] - no image from " + services::web::LoggableUrl(url));
    }
    if (callback) callback(texture);
}

}  // namespace game::online
