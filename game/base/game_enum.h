#pragma once
#include <cstdint>

namespace game::frame {

// The game's enumerations. Each is stored (in preferences and the save document) as its
// 32-bit integer value, so the numbers below must never change.
struct GameEnum {
    enum class GameType : std::int32_t { Parkour = 0, ElderDragon = 1 };
    enum class ControllerType : std::int32_t { Mobile = 0, Keyboard = 1, BlueStack = 2 };
    enum class ViewType : std::int32_t { ThirdPerson = 0, FirstPerson = 1 };
    enum class SceneType : std::int32_t { MenuScene = 0, GameScene = 1 };
    enum class MoveControlType : std::int32_t { Button = 0, JoyStick = 1 };
    enum class EnemyAnimationType : std::int32_t { Idle = 0, Run = 1, Attack = 2, Die = 3 };
    enum class CoinType : std::int32_t { Coin = 0, Chest = 1 };
    enum class SkyBoxType : std::int32_t { Sunrise = 0, Night = 1, Lava = 2 };
    enum class SkinType : std::int32_t { Normal = 0, Challenge = 1 };
};

}  // namespace game::frame
