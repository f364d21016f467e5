#pragma once

namespace game::sound {

// The game's sound events. Game code raises these and never names a clip; each one plays
// through the scene's SoundManager and does nothing in a scene without one.
class SoundUtils {
  public:
    static void Menu();
    // One of the three gameplay tracks, drawn uniformly at each call.
    static void GamePlay();
    static void Click();
    static void CoinCollect();
    static void Buy();
    static void Equip();
    static void Death();
    static void Water();
    static void ChestOpen();
    // Always at 0.3, not the manager's effect volume: steps come often and must stay soft.
    static void FootStep();
    static void CheckPoint();
    static void Win();
    static void Clap();
    static void TntExplosion();
    static void ChestCollectCoin(float delay);
    static void Shoot();
    // The win screen's star `index` (0, 1 or 2) lighting up.
    static void Star(int index);
    // A pad's rumble (a phone's buzz) of that length, when the player allowed it.
    static void Rumble(int milliseconds);
    // How long the game rumbles for what.
    static constexpr int kRumbleDeath = 250, kRumbleLanding = 110, kRumbleFinish = 400;

    // The settings' switches: the scene's manager turns music or effects on or off at once;
    // without one only the stored switch changes.
    // Every music track stops (a course's end).
    static void StopMusic();
    static void SwitchMusic(bool on);
    static void SwitchVibration(bool on);
    static void SwitchSound(bool on);

    static constexpr float kFootStepVolume = 0.3f;
};

}  // namespace game::sound
