#include "game/progression/animal_models.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/save/zarn_save.h"

namespace game::progression {

using frame::ZarnSave;

namespace {

constexpr int kPetCount = 10;
constexpr int kPetPrice = 5000;

bool Known(int id, const char* operation) {
    if (AnimalModels::GetConfig(id)) return true;
    engine::core::Log(std::string("[AnimalModels] - ") + operation + " of an unknown pet " +
                      std::to_string(id));
    return false;
}

}  // namespace

const std::vector<AnimalConfig>& AnimalModels::DataList() {
    // Pet 0 is the starter; odd ids are sold for gold, even ones unlock with one ad.
    static const std::vector<AnimalConfig> list = [] {
        std::vector<AnimalConfig> out;
        for (int id = 0; id < kPetCount; ++id)
            out.push_back(AnimalConfig{.Id = id, .Gold = id % 2 == 1 ? kPetPrice : 0});
        return out;
    }();
    return list;
}

frame::AnimalData& AnimalModels::GetData() {
    if (!ZarnSave::ZarnConfig.AnimalData) ZarnSave::InitData();
    return *ZarnSave::ZarnConfig.AnimalData;
}

const AnimalConfig* AnimalModels::GetConfig(int id) {
    const auto& list = DataList();
    auto it = std::find_if(list.begin(), list.end(), [id](const AnimalConfig& c) { return c.Id == id; });
    return it == list.end() ? nullptr : &*it;
}

bool AnimalModels::IsBuy(int id) {
    const auto& owners = GetData().Owners;
    return std::find(owners.begin(), owners.end(), id) != owners.end();
}

void AnimalModels::Buy(int id) {
    if (!Known(id, "Buy")) return;
    // NOTE: one entry per pet, so a repeated grant (a stage rerun after a kill) adds nothing.
    if (!IsBuy(id)) GetData().Owners.push_back(id);
    Equip(id);
}

void AnimalModels::Equip(int id) {
    if (!Known(id, "Equip")) return;
    GetData().EquipId = id;
    ZarnSave::SaveZarnConfig();
}

}  // namespace game::progression
