#pragma once

namespace engine::scene {
class Object;
}
namespace game::modes {
class UI_Tutorial_Fight;
}

namespace content::scenes {

// The fight course's objective panels and TNT counter over the course view. Everything starts
// hidden: a parkour course never shows it, a fight course opens it from LevelFight.
game::modes::UI_Tutorial_Fight* BuildFightHud(engine::scene::Object* canvas);

}  // namespace content::scenes
