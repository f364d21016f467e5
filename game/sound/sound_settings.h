#pragma once
#include <string_view>

namespace game::sound {

// The three sound switches of the preferences store, read and written only here.
// A switch is on only when its stored integer is exactly 1, so a key never written is off.
class SoundSettings {
  public:
    static constexpr std::string_view kMusicKey = "music";
    static constexpr std::string_view kSoundKey = "sound";
    static constexpr std::string_view kVibrationKey = "vibration";

    static bool Music() { return IsOn(kMusicKey); }
    static bool Sound() { return IsOn(kSoundKey); }
    static bool Vibration() { return IsOn(kVibrationKey); }
    static void SetMusic(bool on) { Write(kMusicKey, on); }
    static void SetSound(bool on) { Write(kSoundKey, on); }
    static void SetVibration(bool on) { Write(kVibrationKey, on); }

  private:
    static bool IsOn(std::string_view key);
    static void Write(std::string_view key, bool on);
};

}  // namespace game::sound
