#pragma once

namespace engine::scene {
class Object;
}  // namespace engine::scene

namespace game::progression {

class PopupChallenges;
class PopupDailyReward;
class PopupLeaderboard;
class PopupMap;

// The daily calendar, the course map, the leaderboard and the challenges assembled in the
// game's style for the menu to place. Call inside the scene's build scope; names follow the
// driver's conventions (popup roots after their class, buttons after what they do:
// "Day_3", "LevelSlot_12", "OnClickExit").
class ProgressPrefabs {
  public:
    static PopupDailyReward* DailyReward(engine::scene::Object* canvas);
    static PopupMap* Map(engine::scene::Object* canvas);
    static PopupLeaderboard* Leaderboard(engine::scene::Object* canvas);
    static PopupChallenges* Challenges(engine::scene::Object* canvas);

    // The leaderboard's row template.
    static constexpr const char* kLeaderRow = "LeaderSlot";
    static void RegisterTemplates();
};

}  // namespace game::progression
