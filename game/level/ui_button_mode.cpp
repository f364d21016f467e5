/*
 * Keeps the sky and the button's pictures in step with the stored mode: creation applies the saved
 * value, a press stores the other one and applies that.
 */
#include "game/level/ui_button_mode.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"

namespace game::level {

void UI_ButtonMode::Awake() {
    Change(frame::ZarnSave::GetMode());
}

void UI_ButtonMode::OnPointerDown() {
    sound::SoundUtils::Click();
    // Any value but 0 goes to 0, so a stray stored 3 returns to the valid pair at the first press.
    frame::ZarnSave::SetMode(frame::ZarnSave::GetMode() == 0 ? 1 : 0);
    Change(frame::ZarnSave::GetMode());
}

void UI_ButtonMode::Change(int mode) {
    if (mode < 0) return;
    const auto i = static_cast<std::size_t>(mode);
    if (i < ModeMatList.size()) engine::render::SetSceneSky(object().world(), ModeMatList[i]);
    if (ButtonImage && i < SpriteList.size()) ButtonImage->sprite = SpriteList[i];
    if (Icon && i < IconList.size()) Icon->sprite = IconList[i];
}

}  // namespace game::level
