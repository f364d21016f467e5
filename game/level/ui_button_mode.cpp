#include "game/level/ui_button_mode.h"

#include "engine/prefs/store.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game::level {

int UI_ButtonMode::StoredMode() {
    return engine::prefs::Store::Exists() ? engine::prefs::Store::Get().GetInt(kModeKey, 0) : 0;
}

void UI_ButtonMode::StoreMode(int mode) {
    if (engine::prefs::Store::Exists()) engine::prefs::Store::Get().SetInt(kModeKey, mode);
}

void UI_ButtonMode::Awake() { Change(StoredMode()); }

void UI_ButtonMode::OnPointerDown() {
    if (ClickSound) ClickSound();
    StoreMode(StoredMode() == 0 ? 1 : 0);
    Change(StoredMode());
}

void UI_ButtonMode::Change(int mode) {
    if (mode < 0) return;
    const auto i = static_cast<std::size_t>(mode);
    if (i < ModeMatList.size()) engine::render::SetSceneSky(object().world(), ModeMatList[i]);
    if (ButtonImage && i < SpriteList.size()) ButtonImage->sprite = SpriteList[i];
    if (Icon && i < IconList.size()) Icon->sprite = IconList[i];
}

}  // namespace game::level
