#pragma once
#include "game/save/save_catalogues.h"

namespace game::progression {

// The save's first start with the catalogues behind it: the starter skin and pet granted in
// the first run's stages, and a stored equipped id outside the catalogues put back to 0.
// The splash's wiring hands Catalogues() to the splash; tests call the steps themselves.
class FirstRun {
  public:
    static frame::SaveCatalogues Catalogues();
    // ZarnSave's load, first run and development first run, each with Catalogues().
    static void Load();
    static void Init();
    static void InitTest();
};

}  // namespace game::progression
