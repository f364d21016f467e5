#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "game/save/save_catalogues.h"
#include "game/save/zarn_config.h"

namespace game::frame {

// The save document and the settings kept beside it in the preferences store.
// The document is loaded once per process (by the splash) and is authoritative in memory
// from then on; every change writes it back whole. Settings are read from the store at each
// use and written the moment they are set.
class ZarnSave {
  public:
    static constexpr std::string_view kConfigKey = "zarnConfig";
    // Where a stored document that could not be taken as it stood is kept, so no stored text
    // is ever lost: "zarn_config_backup", then "zarn_config_backup_2", ... for a different text.
    static constexpr std::string_view kBackupKey = "zarn_config_backup";

    // Ghosts are stored one a course under this prefix and the course number ("ghost_5").
    static constexpr std::string_view kGhostKeyPrefix = "ghost_";

    // The most bytes a stored string may hold, by what it is: the document (and the copies
    // kept aside) a few kilobytes in play, a ghost an hour of samples, anything else (settings,
    // dates, small records under keys of their own) well under its cap.
    // A longer value is left out at start (with a log line) and refused when set.
    static constexpr std::size_t kConfigCap = std::size_t{256} << 10;
    static constexpr std::size_t kGhostCap = std::size_t{1} << 20;
    static constexpr std::size_t kSettingCap = std::size_t{64} << 10;
    static std::size_t ValueCap(std::string_view key);

    static inline ::game::frame::ZarnConfig ZarnConfig{};

    // Reads the document from "zarnConfig" (a fresh one when there is none), repairs it.
    // Saves only when the stored text had to be repaired (after keeping it aside). An equipped
    // skin or pet outside the catalogues is put back to 0.
    static void LoadZarnConfig(const SaveCatalogues& catalogues);
    // Creates each missing top-level record.
    static void InitData();
    static void SaveZarnConfig();

    // Load, then the first-run and starter-pet stages, each once per install, with the
    // catalogues' grants (progression::FirstRun) made inside the same transaction.
    static void Init(const SaveCatalogues& catalogues);
    // Load, then the development first run: every skin owned, every course unlocked.
    static void InitTest(const SaveCatalogues& catalogues);

    static void SetFirst();
    static void SetSecond();

    // NOTE: the getters return values the game can use whatever the store holds: the
    // sensitivity lies in 0..1, the control and camera view are 0 or 1, the distance index >= 0.
    // The player's own keys and pad buttons (key_bindings.h reads and writes the text).
    static constexpr std::string_view kKeyBindingsKey = "key_bindings";
    static std::string GetKeyBindings();
    static void SetKeyBindings(const std::string& text);
    // Reduced motion: no camera bob, shakes, popup bounces or spinning effects ("reduced_motion" 1).
    static constexpr std::string_view kReducedMotionKey = "reduced_motion";
    static bool IsReducedMotion();
    static void SetReducedMotion(bool on);
    // The interface scale in percent, one of kInterfaceScales ("setting_ui_scale"); a stored
    // value off the list is taken as the nearest step. Setting it applies at once.
    static constexpr std::string_view kInterfaceScaleKey = "setting_ui_scale";
    static constexpr int kInterfaceScales[] = {80, 90, 100, 115, 130, 150};
    static int GetInterfaceScale();
    static void SetInterfaceScale(int percent);
    // Lays every screen out at the stored scale.
    static void ApplyInterfaceScale();
    // The assists, each off until the player turns it on.
    enum class Assist { SprintToggle, LongCoyote, AutoJump };
    static constexpr std::string_view kSprintToggleKey = "assist_sprint_toggle";
    static constexpr std::string_view kLongCoyoteKey = "assist_long_coyote";
    static constexpr std::string_view kAutoJumpKey = "assist_auto_jump";
    static bool IsAssist(Assist assist);
    static void SetAssist(Assist assist, bool on);
    static void SetSensitive(float val);
    // The player's language under its own key: empty until the player picks one, and the
    // system's preferred language is used meanwhile. Setting it switches the texts at once.
    static void SetLanguage(const std::string& code);
    static std::string GetLanguage();
    // Switches the texts to the stored language, else to the system's best match.
    static void ApplyLanguage();
    // Whether a sensitivity was ever stored (a fresh store has none).
    static bool HasSensitive();
    static float GetSensitive();
    static void SetControl(int index);
    static int GetSettingControlIndex();
    static void SetJoyStickDrag(int index);
    static bool IsDragJoyStick();
    static void SetCameraView(int index);
    static int GetSettingCameraIndex();
    static void SetCameraDistanceIndex(int index);
    static int GetSettingCameraDistanceIndex();
    static void SetMode(int mode);
    static int GetMode();
    static bool IsNightMode();

  private:
    static void KeepAside(const std::string& text);
    static void KeepCurrentLevelPlayable();
};

}  // namespace game::frame
