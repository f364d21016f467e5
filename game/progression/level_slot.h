#pragma once
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/ui/ui_stars.h"

namespace game::progression {

// One course on the map: passed, current (pulsing) or locked. An open course starts from it;
// a locked one answers with a notice.
class LevelSlot : public frame::MonoBase {
  public:
    engine::scene::Handle<engine::ui::Image> LevelImage;
    engine::scene::Handle<engine::ui::Text> TxtLevel;
    engine::scene::Handle<ui::UI_Stars> Stars;  // under the number; shown once the course is won
    std::string CurrentSprite;
    std::string LockSprite;
    std::string PassSprite;

    static constexpr float kBubbleScale = 1.05f;
    static constexpr float kBubbleTime = 0.5f;
    static constexpr const char* kLockedMessage = "map.locked";

    // `stars` are the course's StarRules bits.
    void Config(int level, int stars = 0);
    void Bubble();
    void OnClick();

    int Level() const { return _level; }
    bool IsPlay() const { return _isPlay; }

  private:
    void SetPicture(const std::string& sprite);
    int _level = 0;
    bool _isPlay = false;
};

}  // namespace game::progression
