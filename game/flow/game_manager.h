#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "game/base/game_enum.h"
#include "game/base/singleton_game.h"
#include "game/save/save_catalogues.h"

namespace game::frame {

// The game scene's controller: loads the course template and keeps the run's counters.
// The counters start at 0 with every load of the game scene.
class GameManager : public SingletonGame<GameManager> {
  public:
    // Development switch: wipe the store and run the first start instead of loading a course.
    bool IsTest = false;
    // With IsTest: the catalogues the first start grants from, handed in by whoever builds it.
    SaveCatalogues Catalogues;
    int TotalTime = 0;    // whole seconds of this run
    int NumberDie = 0;    // deaths in this run
    int SkinClaimId = 0;  // skin picked up in this run; 0 = none

    // The kind of course to load; lives across scene loads, Parkour at process start.
    static inline GameEnum::GameType GameType = GameEnum::GameType::Parkour;

    static constexpr const char* kRunTimer = "RunTimer";

    void Awake() override;

    // The course is loaded and its clock runs: gameplay music, analytics, ad pacing.
    engine::core::Signal<> CourseStarted;

    // Instantiates "Level_<current course>" or "Level_ElderDragon" at the scene root. A course
    // that is missing or unreadable is logged with the reason and the player goes back to the
    // menu, which tells them (CourseNotice); false then.
    bool LoadMap();
    // The notice the menu shows once after a course could not be loaded; empty for none.
    // Lives across scene loads.
    static inline std::string CourseNotice;
    // The course instance loaded by LoadMap, if any.
    engine::scene::Object* Map() const { return map_.Get(); }

    // The template LoadMap uses for the game type and current course; empty for none.
    static std::string MapName();

  private:
    Routine RunTimer();
    engine::scene::ObjectHandle map_;
};

}  // namespace game::frame
