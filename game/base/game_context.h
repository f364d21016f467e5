#pragma once

namespace game::frame {

// Process-wide flags that live across scene loads but are never stored.
struct GameContext {
    // Set by the pause popup's skin button; the menu opens the skins popup and clears it.
    static inline bool IsOpenSkin = false;
};

}  // namespace game::frame
