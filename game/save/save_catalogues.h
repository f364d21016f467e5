#pragma once
#include <cstddef>

namespace game::frame {

// What the save takes from the skin and pet catalogues, which live in a later layer
// (game/progression/first_run.h hands this in): their sizes, so a load puts an equipped id
// outside them back to 0, and the first run's grants from them. The grants run inside the
// first run's transaction, so a kill during the first start leaves no save or a whole one.
struct SaveCatalogues {
    std::size_t skins = 0;
    std::size_t pets = 0;
    void (*grantStarterSkin)() = nullptr;  // the first-run stage
    void (*grantEverySkin)() = nullptr;    // the development first run
    void (*grantStarterPet)() = nullptr;   // the starter-pet stage
};

}  // namespace game::frame
