#pragma once
#include <glm/glm.hpp>

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

namespace game::progression {

class PopupAnimal;
class PopupSkin;
class PopupSkinClaim;
class PopupSkinWatchs;
class UI_Animal;
class UI_Steve;

// The skins and pets screens and the menu's previews, assembled in the game's style for the
// scenes to place. Call inside the scene's build scope; names follow the driver's conventions
// (popup roots after their class, buttons after the operation they call, slots "SkinSlot_<id>",
// "AnimalSlot_<id>").
class ShopPrefabs {
  public:
    // Menu.
    static PopupSkin* Skins(engine::scene::Object* canvas);
    static PopupAnimal* Animals(engine::scene::Object* canvas);
    // The character standing in the menu, one model per skin; the pet beside it.
    static UI_Steve* Steve(engine::scene::World& world, glm::vec3 position, float yaw, float scale);
    static UI_Animal* Animal(engine::scene::World& world, glm::vec3 position, float yaw, float scale);

    // Course end.
    static PopupSkinClaim* SkinClaim(engine::scene::Object* canvas);
    static PopupSkinWatchs* SkinWatchs(engine::scene::Object* canvas);
};

}  // namespace game::progression
