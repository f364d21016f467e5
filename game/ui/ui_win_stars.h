#pragma once
#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/mono_base.h"
#include "game/flow/course_end.h"
#include "game/progression/star_models.h"
#include "game/ui/ui_stars.h"

namespace game::ui {

// The stars of a win screen: every star this run earned lights up in turn, with a pop and its
// own sound; under each, what it asks (the par in minutes and seconds).
class UI_WinStars : public frame::MonoBase {
  public:
    engine::scene::Handle<UI_Stars> Row;
    std::array<engine::scene::Handle<engine::ui::Text>, 3> Captions;

    static constexpr float kFirstStar = 0.35f;  // seconds after the win screen opens
    static constexpr float kStarStep = 0.45f;   // seconds between two stars
    static constexpr float kPopScale = 1.9f;    // a star lands from this size
    static constexpr float kPopTime = 0.35f;

    void Play(const progression::StarModels::Result& result, int par);

    // Three stars with their captions, centred `y` units above the middle of `window`.
    static UI_WinStars* Create(engine::scene::Object* window, float y);

    int shownStars() const { return _earned; }
    // Stars lit so far (the animation's progress).
    int litStars() const { return _lit; }

  private:
    frame::Routine LightStar(int index, float delay);
    int _earned = 0;
    int _lit = 0;
};

// Lights the stars a won run earned (they were stored with the win at the finish).
void PlayWinStars(UI_WinStars* stars, const frame::WinRun& run);

}  // namespace game::ui
