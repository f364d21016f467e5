/*
 * Joins a fixed table of skins with the player's saved ownership records, matching the two by id.
 * Lookups search the table or the records from the front and give null when nothing matches. The
 * calls that change something first check the id against the table, then edit the save data in
 * memory, then write it out. Buying also equips, and that last step does the write for both
 * changes.
 */
#include "game/progression/skin_models.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/save/zarn_save.h"

namespace game::progression {

using frame::SkinOwner;
using frame::ZarnSave;

namespace {

// Ids outside the catalogue would index past every per-skin list: refused, with a log line.
bool Known(int id, const char* operation) {
    // GetConfig gives null for an id the table lacks, so callers may dereference its result once
    // this returns true.
    if (SkinModels::GetConfig(id)) return true;
    engine::core::Log(std::string("[SkinModels] - ") + operation + " of an unknown skin " +
                      std::to_string(id));
    return false;
}

}  // namespace

const std::vector<SkinConfig>& SkinModels::DataList() {
    // Even ids up to 8 and a few above are sold for gold, the rest unlock with one ad.
    static const std::vector<SkinConfig> list = [] {
        struct Row {
            int watchAds, gold;
        };
        // A row's position becomes the skin's id: the third row, {0, 5000}, makes skin 2 cost 5000
        // gold, and the second, {1, 0}, makes skin 1 cost one ad. Inserting a row in the middle
        // would shift the ids that saved records refer to, so add new skins at the end.
        constexpr std::array<Row, 20> rows{{{0, 0}, {1, 0},     {0, 5000}, {1, 0},     {0, 10000},
                                            {1, 0}, {0, 15000}, {1, 0},    {0, 20000}, {1, 0},
                                            {1, 0}, {0, 30000}, {1, 0},    {1, 0},     {1, 0},
                                            {1, 0}, {0, 50000}, {1, 0},    {0, 60000}, {1, 0}}};
        std::vector<SkinConfig> out;
        for (std::size_t i = 0; i < rows.size(); ++i)
            out.push_back(SkinConfig{
                .Id = static_cast<int>(i), .NumberWatchAds = rows[i].watchAds, .Gold = rows[i].gold});
        return out;
    }();
    return list;
}

frame::SkinData& SkinModels::GetData() {
    // The skin part of the save may not exist yet; the dereference below relies on InitData
    // filling it.
    if (!ZarnSave::ZarnConfig.SkinData) ZarnSave::InitData();
    return *ZarnSave::ZarnConfig.SkinData;
}

const SkinConfig* SkinModels::GetConfig(int id) {
    const auto& list = DataList();
    auto it = std::find_if(list.begin(), list.end(), [id](const SkinConfig& c) { return c.Id == id; });
    return it == list.end() ? nullptr : &*it;
}

// The pointer leads into the saved list itself, so a write through it changes the save data. Look
// it up again after adding a record.
SkinOwner* SkinModels::GetOwner(int id) {
    auto& owners = GetData().Owners;
    auto it = std::find_if(owners.begin(), owners.end(), [id](const SkinOwner& o) { return o.Id == id; });
    return it == owners.end() ? nullptr : &*it;
}

bool SkinModels::IsBuy(int id) {
    const SkinOwner* owner = GetOwner(id);
    // A record alone is not ownership: it may hold just the ads watched so far, so the claim flag
    // decides.
    return owner && owner->IsClaim;
}

void SkinModels::Buy(int id) {
    if (!Known(id, "Buy")) return;
    if (SkinOwner* owner = GetOwner(id)) {
        // An existing record is reused, which keeps its ad count and avoids a second record for
        // the same id.
        owner->IsClaim = true;
    } else {
        GetData().Owners.push_back(SkinOwner{.Id = id, .NumberWatchAds = 0, .IsClaim = true});
    }
    // Equip also saves the document; without this call the claim set above would stay in memory
    // only.
    Equip(id);
}

void SkinModels::WatchAds(int id) {
    if (!Known(id, "WatchAds")) return;
    const SkinConfig& config = *GetConfig(id);
    if (SkinOwner* owner = GetOwner(id)) {
        ++owner->NumberWatchAds;
        if (owner->NumberWatchAds >= config.NumberWatchAds) owner->IsClaim = true;
    } else {
        // The first ad counts at once: with a required count of 1 the new record starts claimed,
        // with 3 it would start unclaimed and be claimed by the third ad.
        GetData().Owners.push_back(
            SkinOwner{.Id = id, .NumberWatchAds = 1, .IsClaim = config.NumberWatchAds <= 1});
    }
    ZarnSave::SaveZarnConfig();
}

void SkinModels::Equip(int id) {
    if (!Known(id, "Equip")) return;
    GetData().EquipId = id;
    ZarnSave::SaveZarnConfig();
}

std::vector<SkinConfig> SkinModels::GetSkinWatchAdsList() {
    struct Keyed {
        std::uint64_t high, low;
        SkinConfig config;
    };
    std::vector<Keyed> keyed;
    auto& random = engine::core::Random::Engine();
    for (const SkinConfig& c : DataList()) {
        if (c.NumberWatchAds <= 0 || IsBuy(c.Id)) continue;
        // A 128-bit key each: ties are as good as impossible, so the order does not lean on
        // the catalogue's.
        const std::uint64_t high = random(), low = random();
        keyed.push_back({high, low, c});
    }
    // Sorting by the random keys is the shuffle; the low half matters only when two high halves
    // are equal.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
    std::vector<SkinConfig> out;
    // With fewer candidates than the offer holds, the list is simply shorter, and empty once no ad
    // skin is left to unlock.
    for (std::size_t i = 0; i < keyed.size() && i < kWatchAdsOffer; ++i) out.push_back(keyed[i].config);
    return out;
}

}  // namespace game::progression
