/*
 * Fills the LevelSeams hooks with functions that forward to the player's controller and the HUD,
 * so course items can reach both through the seams alone. Each hook looks up its target when
 * called, not when installed, so this may run before a player exists and a later player is still
 * found.
 */
#include "content/courses/level_wiring.h"

#include "engine/scene/object.h"
#include "game/level/level_seams.h"
#include "game/player/steve_controller.h"
#include "game/ui/ui_float_text.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_tutorial_trigger.h"

namespace content::courses {

void InstallLevelSeams() {
    using game::level::LevelSeams;
    using game::player::SteveController;
    // The player of the scene, if it has one (Existing never makes an empty one).
    LevelSeams::PlayerDeath = [] {
        if (auto* p = SteveController::Existing()) p->Death();
    };
    // With no player in the scene the answer is false, so "not dead" does not imply that a player
    // exists.
    LevelSeams::PlayerIsDead = [] {
        auto* p = SteveController::Existing();
        return p && p->IsDeath();
    };
    LevelSeams::SetCheckPoint = [](engine::scene::Transform& t) {
        if (auto* p = SteveController::Existing()) p->SetCheckPoint(t.object());
    };
    LevelSeams::SetBeginPosition = [](engine::scene::Transform& t) {
        if (auto* p = SteveController::Existing()) p->SetBeginPosition(t.object());
    };
    // Null when there is no player or the player has no body; callers must test the result.
    LevelSeams::PlayerBody = []() -> engine::scene::Transform* {
        auto* p = SteveController::Existing();
        engine::scene::Object* body = p ? p->Body() : nullptr;
        return body ? &body->transform() : nullptr;
    };
    LevelSeams::UpdateGold = [](int gold) { game::ui::UI_Gold::Instance()->UpdateGold(gold); };
    LevelSeams::ShowFloatText = [](engine::scene::Object& text, const glm::vec3& at, const std::string& message,
                                   float scale) {
        // An object without a UI_FloatText is skipped silently.
        if (auto* t = text.GetBehaviour<game::ui::UI_FloatText>()) t->Show(at, message, scale);
    };
    LevelSeams::ShowTutorial = [](int id) { game::ui::UI_TutorialTrigger::Instance()->Show(id); };
}

}  // namespace content::courses
