#pragma once
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::ui {

// The burst of coin icons that spread out and fly to the gold counter when stored gold is
// granted (daily reward, start reward, tripled win).
class UI_CollectEffect : public frame::SingletonGame<UI_CollectEffect> {
  public:
    engine::scene::ObjectHandle Panel;
    engine::scene::ObjectHandle Fade;      // dims the screen for the first second
    engine::scene::ObjectHandle PointFly;  // where the coins go
    std::string ItemSprite = "coin";
    std::vector<engine::scene::ObjectHandle> ItemList;

    static constexpr float kStagger = 0.03f;  // seconds between two icons
    static constexpr float kSpread = 0.5f;    // seconds to spread out
    static constexpr float kFlight = 0.5f;    // seconds to fly to PointFly
    static constexpr float kSpreadRadius = 100.0f;

    void Awake() override;
    void Show();

  private:
    frame::Routine Fly(engine::scene::ObjectHandle icon, float delay);
    frame::Routine HideFade();
};

}  // namespace game::ui
