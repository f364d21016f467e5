#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "game/base/game_enum.h"
#include "game/base/singleton_game.h"

namespace game::frame {

// What a won run earned and what the end screens show, read at the finish.
struct WinRun {
    GameEnum::GameType type = GameEnum::GameType::Parkour;
    int level = 0;           // the course won
    int maxLevelBefore = 0;  // the highest unlocked course before this win
    int time = 0;            // whole seconds from the start to the finish
    int deaths = 0;
    int gold = 0;                       // the run's gold, as stored at the finish
    int lives = 0;                      // hearts left at the finish
    int skinClaimId = 0;                // the skin picked up in the run; 0 = none
    std::optional<int> bestTimeBefore;  // the course's stored best time before this run
    // The stars, stored with the win: this run's, the course's before and after it (star bits),
    // and the par they were measured against (0 for none).
    int starsEarned = 0;
    int starsBefore = 0;
    int starsAfter = 0;
    int par = 0;
};

// The course's end, in one order:
//   the finish (a parkour finish, the last fight enemy dying, the boss's egg)
//   -> the win is stored, at once and in one transaction (StoreWin)
//   -> the optional steps the scene's wiring lists, each when it is wanted, one at a time
//      (the picked-up skin's claim, the ad skins' offer, the rating prompt)
//   -> the win screen.
// The finish and the screens may be apart: a fight shows its end a moment after its last
// enemy died, the boss course after the dragon's death. Whatever happens after the finish, the
// win is already kept; nothing before it is stored.
class CourseEnd : public SingletonGame<CourseEnd> {
  public:
    // One screen between the stored win and the win screen. `open` shows it; its popup's own
    // "done" event reaches StepDone through the scene's wiring.
    struct Step {
        const char* name = "";
        std::function<bool(const WinRun&)> wanted;
        std::function<void(const WinRun&)> open;
    };
    std::vector<Step> Steps;

    // The finish was touched: the run is over for the player (controls taken, death screens
    // closed), its clock stops, and the win is stored. Once per run.
    void Win();
    // The end screens' moment: the steps, then the win screen. Wins first if it has not yet.
    void ShowEnd();
    // The step `name` is done; the next one, or the win screen, opens. A step that is not on
    // screen (a late or repeated "done") moves nothing.
    void StepDone(std::string_view name);

    bool won() const { return _won; }
    const WinRun& run() const { return _run; }
    // The name of the step on screen, or null.
    const char* currentStep() const;

    engine::core::Signal<> Reached;                 // the player's run ends here
    engine::core::Signal<WinRun&> AskRun;           // the HUD's gold and lives
    engine::core::Signal<WinRun&> Storing;          // inside the win's transaction, every kind of win
    engine::core::Signal<const WinRun&> Won;        // stored: raised inside the win's transaction
    engine::core::Signal<const WinRun&> WinScreen;  // the last screen of the course's end

  private:
    void StoreWin();
    void Next();
    WinRun _run;
    bool _won = false;
    bool _ending = false;
    std::size_t _step = 0;
    std::optional<std::size_t> _open;
};

}  // namespace game::frame
