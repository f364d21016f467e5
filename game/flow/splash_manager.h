#pragma once
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "game/base/mono_base.h"
#include "game/save/save_catalogues.h"

namespace game::frame {

// The first scene's controller: loads and prepares the save store, fills the progress bar
// over 3 seconds after a 0.1-second pause, then opens the menu.
class SplashManager : public MonoBase {
  public:
    // Development switches, off in a release build.
    bool IsTest = false;      // start from an empty preferences store
    bool IsTestFull = false;  // the development first run: every skin, every course
    int Level = 0;            // with IsTest: the highest unlocked course to start with, when > 0
    // The catalogues the save's first start grants from; the splash's wiring hands them in.
    SaveCatalogues Catalogues;
    engine::scene::Handle<engine::ui::Image> ProgressBar;
    // Raised once, just before the menu loads: the start of a game (an app-open ad's turn).
    engine::core::Signal<> HandedOver;

    static constexpr double kDelaySeconds = 0.1;
    static constexpr float kFillSeconds = 3.0f;

    void Awake() override;
    void Start() override;

  private:
    Routine ShowProgress();
};

}  // namespace game::frame
