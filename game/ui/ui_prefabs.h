#pragma once
#include <string>
#include <vector>

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene
namespace engine::ui {
class Text;
}

namespace game::ui {

class PopupConfirm;
class UI_CollectEffect;
class UI_FadeTutorialBegin;
class UI_Hud;
class UI_PanelGold;
class UI_SaveWarning;
class UI_Tutorial;
class UI_TutorialTrigger;

// The interface pieces of this folder assembled in the game's style, for the scenes to place.
// Call them inside the scene's build scope; names follow the driver's conventions (popup roots
// after their class, buttons after the operation they call, HUD elements after their behaviour).
class UiPrefabs {
  public:
    // A screen canvas at the reference resolution.
    static engine::scene::Object* Canvas(engine::scene::World& world, const std::string& name, int sortOrder);
    // Hearts, run gold, course number and pause button.
    static UI_Hud* Hud(engine::scene::Object* canvas);
    // A canvas over a course (the HUD, the teaching, the thumb controls): they share one room,
    // the hearts, the course number, a tip and the D-pad one over another, which a large
    // interface scale on a short screen would not leave, so there it is held back to fit them.
    static engine::scene::Object* CourseCanvas(engine::scene::World& world, const std::string& name,
                                               int sortOrder);
    // A banner over the top of a course, as wide as the screen lets it be beside the HUD's
    // right-hand buttons, that steps down under the HUD's counters (the gold, the course
    // number, the run clock of `hudCanvas`) when a narrow screen brings them together.
    static void KeepUnderHud(engine::scene::Object* hudCanvas, engine::scene::Object* banner);
    static PopupConfirm* Confirm(engine::scene::Object* canvas);
    // The coin burst; the coins fly to `pointFly` (the gold counter's icon) or the top-right corner.
    static UI_CollectEffect* CollectEffect(engine::scene::Object* canvas, engine::scene::Object* pointFly);
    static UI_PanelGold* PanelGold(engine::scene::Object* canvas);
    // A menu counter, top right `x` units from the corner: an icon and a gold figure in a pill.
    static engine::ui::Text* CounterPill(engine::scene::Object* canvas, const std::string& name,
                                         const std::string& icon, const std::string& textName, float x);
    // The line that tells writes to the store fail, on a canvas of its own over every popup.
    static UI_SaveWarning* SaveWarning(engine::scene::World& world, bool stayWhileFailing);
    static UI_Tutorial* Tutorial(engine::scene::Object* canvas);
    // One banner per trigger id, in order.
    static UI_TutorialTrigger* TutorialTrigger(engine::scene::Object* canvas,
                                               const std::vector<std::string>& texts);
    static UI_FadeTutorialBegin* FadeTutorialBegin(engine::scene::Object* canvas);
    // The texts the first course's tutorial triggers show, by trigger id.
    static std::vector<std::string> FirstCourseTips();

    // Registers the pooled templates of the interface ("FloatText").
    static void RegisterTemplates();
};

}  // namespace game::ui
