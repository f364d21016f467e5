#include "game/save/zarn_save.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "engine/ui/canvas.h"
#include "game/base/constants.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/save/json_utils.h"
#include "game/save/save_catalogues.h"

namespace game::frame {

namespace {

constexpr std::string_view kSensitive = "setting_sensitive";
constexpr std::string_view kControl = "setting_control";
constexpr std::string_view kJoyStickDrag = "setting_control_joystick_drag";
constexpr std::string_view kCamera = "setting_camera";
constexpr std::string_view kCameraDistance = "setting_camera_distance";
constexpr std::string_view kMode = "env_mode";
constexpr std::string_view kLanguage = "setting_language";
// The sound switches belong to the sound manager; the first run only turns them on.
constexpr std::string_view kMusic = "music";
constexpr std::string_view kSound = "sound";

constexpr float kDefaultSensitive = 0.5f;
// The size of the daily calendar: a stored day outside it would index past its list.
constexpr int kCalendarDays = 8;
constexpr int kBackupSlots = 20;

engine::prefs::Store& Prefs() {
    return engine::prefs::Store::Get();
}

// The stored text under "zarnConfig", also when something wrote it as a number.
std::string StoredText() {
    const auto& entries = Prefs().entries();
    auto it = entries.find(ZarnSave::kConfigKey);
    if (it == entries.end()) return {};
    switch (it->second.kind) {
        case engine::prefs::Store::Kind::String:
            return it->second.s;
        case engine::prefs::Store::Kind::Int:
            return std::to_string(it->second.i);
        case engine::prefs::Store::Kind::Float:
            return nlohmann::json(it->second.f).dump();
    }
    return {};
}

int InRangeOrZero(int value, std::size_t count) {
    return value >= 0 && static_cast<std::size_t>(value) < count ? value : 0;
}

// Keeps the invariants the writers keep, whatever was stored.
void EnforceInvariants(ZarnConfig& config, const SaveCatalogues& catalogues) {
    if (config.GameData) {
        config.GameData->Money = std::max(config.GameData->Money, 0);
        // Course 1 is always open once a document exists; 0 would send the start button to a
        // course that does not exist.
        config.GameData->MaxLevel =
            std::clamp(config.GameData->MaxLevel, config.IsFirst ? 1 : 0, Constants::MaxLevel);
    }
    // Equipped identifiers outside the catalogues would index past their per-id lists. Without
    // the catalogues' sizes nothing is known to be outside: the ids are kept as they are.
    if (config.SkinData && catalogues.skins > 0)
        config.SkinData->EquipId = InRangeOrZero(config.SkinData->EquipId, catalogues.skins);
    if (config.AnimalData && catalogues.pets > 0)
        config.AnimalData->EquipId = InRangeOrZero(config.AnimalData->EquipId, catalogues.pets);
    if (config.DailyRewardData)
        config.DailyRewardData->DayIndex = std::clamp(config.DailyRewardData->DayIndex, 0, kCalendarDays);
}

}  // namespace

std::size_t ZarnSave::ValueCap(std::string_view key) {
    if (key == kConfigKey || key.substr(0, kBackupKey.size()) == kBackupKey) return kConfigCap;
    if (key.substr(0, kGhostKeyPrefix.size()) == kGhostKeyPrefix) return kGhostCap;
    return kSettingCap;
}

void ZarnSave::LoadZarnConfig(const SaveCatalogues& catalogues) {
    if (catalogues.skins == 0 || catalogues.pets == 0)
        engine::core::Log("[ZarnSave] - loaded without the catalogues' sizes; equipped ids are not checked");
    ZarnConfig = {};
    const std::string text = StoredText();
    bool keptAside = false;
    if (!text.empty()) {
        if (auto parsed = JsonUtils::ParserDataFromJsonString<::game::frame::ZarnConfig>(text)) {
            EnforceInvariants(*parsed, catalogues);
            // Anything that does not write back as it was read had to be repaired: keep the
            // original so that nothing the player had is lost for good.
            if (JsonUtils::ExportDataString(*parsed) != text) {
                KeepAside(text);
                keptAside = true;
                engine::core::Log(
                    "[ZarnSave] - stored zarnConfig was repaired; the original text is kept aside");
            }
            ZarnConfig = std::move(*parsed);
        } else {
            KeepAside(text);
            keptAside = true;
            engine::core::Log(
                "[ZarnSave] - stored zarnConfig is not a save document; kept aside, starting a fresh one");
        }
    }
    InitData();
    // NOTE: a normal load never saves. Once a damaged text is safe under its backup key, the
    // repaired document replaces it, so later starts read it as it is.
    if (keptAside) SaveZarnConfig();
}

void ZarnSave::KeepAside(const std::string& text) {
    auto& prefs = Prefs();
    std::string key(kBackupKey);
    bool free = false;
    for (int slot = 1; slot <= kBackupSlots; ++slot) {
        if (slot > 1) key = std::string(kBackupKey) + "_" + std::to_string(slot);
        if (!prefs.HasKey(key) || prefs.GetString(key) == text) {
            free = true;
            break;
        }
    }
    if (!free)
        engine::core::Log("[ZarnSave] - all " + std::to_string(kBackupSlots) + " backup slots are full; " +
                          key + " is overwritten with the newest text");
    prefs.SetString(key, text);
}

void ZarnSave::InitData() {
    if (!ZarnConfig.GameData) ZarnConfig.GameData.emplace();
    if (!ZarnConfig.SkinData) ZarnConfig.SkinData.emplace();
    if (!ZarnConfig.DailyRewardData) ZarnConfig.DailyRewardData.emplace();
    if (!ZarnConfig.AnimalData) ZarnConfig.AnimalData.emplace();
    if (!ZarnConfig.ChallengeData) ZarnConfig.ChallengeData.emplace();
}

void ZarnSave::SaveZarnConfig() {
    Prefs().SetString(kConfigKey, JsonUtils::ExportDataString(ZarnConfig));
}

namespace {
// A grant the caller did not hand in is logged and skipped: the rest of the first run stands.
void Grant(void (*grant)(), const char* what) {
    if (grant) {
        grant();
    } else {
        engine::core::Log(std::string("[ZarnSave] - the first run has no grant of ") + what);
    }
}
}  // namespace

void ZarnSave::Init(const SaveCatalogues& catalogues) {
    ApplyLanguage();
    ApplyInterfaceScale();
    // The first run's values stand or fall together: a kill half-way would otherwise run the
    // first run again over what it had stored, and unlock course 2 with nothing won.
    engine::prefs::Store::Batch firstRun(Prefs());
    LoadZarnConfig(catalogues);
    if (!ZarnConfig.IsFirst) {
        Prefs().SetInt(kMusic, 1);
        Prefs().SetInt(kSound, 1);
        SetSensitive(kDefaultSensitive);
        SetControl(0);
        Grant(catalogues.grantStarterSkin, "the starter skin");
        GameModels::SetMaxLevel();
        // SetMaxLevel unlocks course 1 only when "current_level" reads 0 too. A document lost
        // or damaged while "current_level" survived would otherwise start with no course open.
        if (ZarnConfig.GameData->MaxLevel < 1) {
            ZarnConfig.GameData->MaxLevel = 1;
            SaveZarnConfig();
        }
        GameModels::SetCurrentLevel(1);
        SetFirst();
    }
    if (!ZarnConfig.IsSecond) {
        Grant(catalogues.grantStarterPet, "the starter pet");
        SetSecond();
    }
    KeepCurrentLevelPlayable();
}

// The start button loads "current_level": whatever the flags or a damaged store say, it must
// name a course that exists and is unlocked.
void ZarnSave::KeepCurrentLevelPlayable() {
    GameData& data = *ZarnConfig.GameData;
    if (data.MaxLevel < 1) {
        data.MaxLevel = 1;
        SaveZarnConfig();
    }
    const int current = GameModels::GetCurrentLevel();
    if (current < 1 || current > data.MaxLevel)
        GameModels::SetCurrentLevel(std::clamp(current, 1, data.MaxLevel));
}

void ZarnSave::InitTest(const SaveCatalogues& catalogues) {
    ApplyInterfaceScale();
    engine::prefs::Store::Batch firstRun(Prefs());
    LoadZarnConfig(catalogues);
    if (ZarnConfig.IsFirst) {
        KeepCurrentLevelPlayable();
        return;
    }
    Prefs().SetInt(kMusic, 1);
    Prefs().SetInt(kSound, 1);
    SetSensitive(kDefaultSensitive);
    SetControl(0);
    Grant(catalogues.grantEverySkin, "every skin");
    ZarnConfig.GameData->MaxLevel = Constants::MaxLevel;
    SaveZarnConfig();
    GameModels::SetCurrentLevel(1);
    SetFirst();
    KeepCurrentLevelPlayable();
}

void ZarnSave::SetFirst() {
    ZarnConfig.IsFirst = true;
    SaveZarnConfig();
}

void ZarnSave::SetSecond() {
    ZarnConfig.IsSecond = true;
    SaveZarnConfig();
}

void ZarnSave::SetLanguage(const std::string& code) {
    if (!i18n::Localization::Use(code)) return;
    Prefs().SetString(kLanguage, code);
}

std::string ZarnSave::GetLanguage() {
    return Prefs().GetString(kLanguage);
}

void ZarnSave::ApplyLanguage() {
    // A stored code no longer shipped (or damaged) falls back to the system's choice.
    if (!i18n::Localization::Use(GetLanguage()))
        i18n::Localization::Use(i18n::Localization::Pick(i18n::Localization::SystemLocales()));
}

std::string ZarnSave::GetKeyBindings() {
    return Prefs().GetString(kKeyBindingsKey);
}

void ZarnSave::SetKeyBindings(const std::string& text) {
    Prefs().SetString(kKeyBindingsKey, text);
}

bool ZarnSave::IsReducedMotion() {
    return engine::prefs::Store::Exists() && Prefs().GetInt(kReducedMotionKey, 0) == 1;
}

void ZarnSave::SetReducedMotion(bool on) {
    Prefs().SetInt(kReducedMotionKey, on ? 1 : 0);
}

namespace {
int NearestInterfaceScale(int percent) {
    int best = 100;
    for (int step : ZarnSave::kInterfaceScales)
        if (std::abs(step - percent) < std::abs(best - percent)) best = step;
    return best;
}
}  // namespace

int ZarnSave::GetInterfaceScale() {
    if (!engine::prefs::Store::Exists()) return 100;
    return NearestInterfaceScale(Prefs().GetInt(kInterfaceScaleKey, 100));
}

void ZarnSave::SetInterfaceScale(int percent) {
    Prefs().SetInt(kInterfaceScaleKey, NearestInterfaceScale(percent));
    ApplyInterfaceScale();
}

void ZarnSave::ApplyInterfaceScale() {
    engine::ui::Canvas::SetInterfaceScale(static_cast<float>(GetInterfaceScale()) / 100.0f);
}

namespace {
std::string_view AssistKey(ZarnSave::Assist assist) {
    switch (assist) {
        case ZarnSave::Assist::SprintToggle:
            return ZarnSave::kSprintToggleKey;
        case ZarnSave::Assist::AutoJump:
            return ZarnSave::kAutoJumpKey;
        case ZarnSave::Assist::LongCoyote:
            break;
    }
    return ZarnSave::kLongCoyoteKey;
}
}  // namespace

bool ZarnSave::IsAssist(Assist assist) {
    return engine::prefs::Store::Exists() && Prefs().GetInt(AssistKey(assist), 0) == 1;
}

void ZarnSave::SetAssist(Assist assist, bool on) {
    Prefs().SetInt(AssistKey(assist), on ? 1 : 0);
}

void ZarnSave::SetSensitive(float val) {
    Prefs().SetFloat(kSensitive, val);
}

bool ZarnSave::HasSensitive() {
    return Prefs().HasKey(kSensitive);
}

float ZarnSave::GetSensitive() {
    const float value = Prefs().GetFloat(kSensitive);
    if (!std::isfinite(value)) return kDefaultSensitive;
    return std::clamp(value, 0.0f, 1.0f);
}

void ZarnSave::SetControl(int index) {
    Prefs().SetInt(kControl, index);
}
int ZarnSave::GetSettingControlIndex() {
    return Prefs().GetInt(kControl) == 1 ? 1 : 0;
}

void ZarnSave::SetJoyStickDrag(int index) {
    Prefs().SetInt(kJoyStickDrag, index);
}
bool ZarnSave::IsDragJoyStick() {
    return Prefs().GetInt(kJoyStickDrag) == 1;
}

void ZarnSave::SetCameraView(int index) {
    Prefs().SetInt(kCamera, index);
}
int ZarnSave::GetSettingCameraIndex() {
    return Prefs().GetInt(kCamera) == 0 ? 0 : 1;
}

void ZarnSave::SetCameraDistanceIndex(int index) {
    Prefs().SetInt(kCameraDistance, index);
}
int ZarnSave::GetSettingCameraDistanceIndex() {
    return std::max(Prefs().GetInt(kCameraDistance), 0);
}

void ZarnSave::SetMode(int mode) {
    Prefs().SetInt(kMode, mode);
}
int ZarnSave::GetMode() {
    return Prefs().GetInt(kMode) == 0 ? 0 : 1;
}
bool ZarnSave::IsNightMode() {
    return GetMode() == 0;
}

}  // namespace game::frame
