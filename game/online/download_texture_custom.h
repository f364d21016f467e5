#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "game/online/texture_2d.h"

namespace game::online {

class DownloadTextureCustom {
  public:
    using Callback = std::function<void(std::shared_ptr<Texture2D>)>;

    // A timed routine (start it on the behaviour that wants the picture) that downloads a PNG
    // or JPEG into a new texture of the image's size. When the download fails or the body is
    // no image, the callback still gets the texture: the 4x4 placeholder it began as.
    static engine::routine::Routine Download(std::string url, Callback callback);
};

}  // namespace game::online
