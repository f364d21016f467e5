/*
 * Builds the table of won courses by joining each saved leaderboard entry with its star record,
 * looked up by course name. Show opens the popup, has Init build the rows if there are none, and
 * then sets the empty notice from the row list.
 */
#include "game/progression/popup_leaderboard.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/progression/leader_slot.h"
#include "game/progression/star_models.h"
#include "game/save/game_models.h"

namespace game::progression {

void PopupLeaderboard::Show() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    Init();
    if (engine::scene::Object* empty = EmptyNotice.Get()) empty->SetActive(_leaderboardList.empty());
}

void PopupLeaderboard::Init() {
    const frame::GameData& data = frame::GameModels::GetData();
    // Rows already built end the work here; otherwise each opening would add them all again.
    if (!_leaderboardList.empty() || data.MaxLevel == 1) return;
    engine::scene::Object* content = Content.Get();
    if (!content) return;
    engine::scene::World::BuildScope scope(engine::scene::World::Get());
    const auto stars = StarModels::Load();
    for (const frame::Leaderboard& record : data.Leaderboards) {
        engine::scene::Object* row = engine::scene::Templates::Instantiate(LeaderPref);
        LeaderSlot* slot = row ? row->GetBehaviour<LeaderSlot>() : nullptr;
        if (!slot) {
            engine::core::Log("[PopupLeaderboard] - no row template " + LeaderPref);
            // An instance without a LeaderSlot is destroyed so it does not linger in the scene.
            // Leaving with no rows lets the next opening try again.
            if (row) engine::scene::World::Get().Destroy(row);
            return;
        }
        row->transform().SetParent(&content->transform(), false);
        const auto it = stars.find(StarModels::CourseName(record.Level));
        slot->Config(record, it == stars.end() ? CourseStars{} : it->second);
        _leaderboardList.emplace_back(slot);
    }
}

void PopupLeaderboard::Hide() {
    if (ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

}  // namespace game::progression
