/*
 * Hides every pet object, then shows the one at index `id`; an id out of range leaves none shown.
 */
#include "game/progression/ui_animal.h"

namespace game::progression {

void UI_Animal::Show(int id) {
    for (const auto& o : AnimalList)
        if (o) o->SetActive(false);
    if (id >= 0 && static_cast<std::size_t>(id) < AnimalList.size())
        if (const auto& o = AnimalList[static_cast<std::size_t>(id)]) o->SetActive(true);
}

}  // namespace game::progression
