#include "game/progression/level_slot.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/progression/popup_map.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/sound/sound_utils.h"

namespace game::progression {

namespace tw = engine::tween;
using frame::GameModels;

void LevelSlot::SetPicture(const std::string& sprite) {
    if (engine::ui::Image* image = LevelImage.Get()) image->sprite = sprite;
}

void LevelSlot::Config(int level, int stars) {
    _level = level;
    if (ui::UI_Stars* row = Stars.Get()) {
        row->Set(stars);
        row->object().SetActive(stars != 0 && level <= GameModels::GetData().MaxLevel);
    }
    engine::ui::Text* number = TxtLevel.Get();
    if (number) number->text = std::to_string(level);
    const int maxLevel = GameModels::GetData().MaxLevel;
    const int current = GameModels::GetCurrentLevel();
    if (level <= maxLevel) {
        // The newest open course shows as passed unless it is also the one to play next.
        SetPicture(level == maxLevel && level == current ? CurrentSprite : PassSprite);
        if (number) number->object().SetActive(true);
        _isPlay = true;
    } else {
        // The number and the playable flag keep what they were: locked courses never open
        // again within a visit, and a fresh slot starts with both off.
        SetPicture(LockSprite);
    }
    // The course to play next is where the keys and a pad start.
    if (auto* button = object().GetBehaviour<engine::ui::Button>()) button->mainButton = level == current;
    if (level == current) {
        SetPicture(CurrentSprite);
        Bubble();
        _isPlay = true;
    }
}

void LevelSlot::Bubble() {
    tw::Kill(object());
    transform().SetLocalScale(glm::vec3(1.0f));
    // Reduced motion: the current course shows by its picture alone.
    if (frame::ZarnSave::IsReducedMotion()) return;
    tw::Scale(object(), glm::vec3(kBubbleScale), kBubbleTime)
        .SetEase(tw::Ease::Linear)
        .SetLoops(-1, tw::LoopType::Yoyo)
        .SetTarget(&object());
}

void LevelSlot::OnClick() {
    if (!_isPlay) {
        sound::SoundUtils::Click();
        if (PopupMap* map = PopupMap::Existing()) map->LockedChosen.Raise(i18n::Tr(kLockedMessage));
        return;
    }
    frame::GameManager::GameType = frame::GameEnum::GameType::Parkour;
    if (PopupMap* map = PopupMap::Existing()) map->CourseChosen.Raise();
    GameModels::SetCurrentLevel(_level);
    engine::scene::World::Get().LoadScene(frame::Constants::LoadingScene);
}

}  // namespace game::progression
