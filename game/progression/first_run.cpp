/*
 * Ties the save's start-up steps to the skin and pet catalogues by handing ZarnSave a newly built
 * set of sizes and grant callbacks on each call.
 */
#include "game/progression/first_run.h"

#include "game/progression/animal_models.h"
#include "game/progression/skin_models.h"
#include "game/save/zarn_save.h"

namespace game::progression {

using frame::ZarnSave;

frame::SaveCatalogues FirstRun::Catalogues() {
    // The sizes are taken now, but the grants buy nothing until the receiver calls them.
    return {
        .skins = SkinModels::DataList().size(),
        .pets = AnimalModels::DataList().size(),
        .grantStarterSkin = [] { SkinModels::Buy(0); },
        .grantEverySkin =
            [] {
                for (const auto& skin : SkinModels::DataList()) SkinModels::Buy(skin.Id);
            },
        .grantStarterPet = [] { AnimalModels::Buy(0); },
    };
}

void FirstRun::Load() {
    ZarnSave::LoadZarnConfig(Catalogues());
}

void FirstRun::Init() {
    ZarnSave::Init(Catalogues());
}

void FirstRun::InitTest() {
    ZarnSave::InitTest(Catalogues());
}

}  // namespace game::progression
