#include "game/ui/popup_win.h"

// The win screen's stars, beside the class: the rules and the record are progression's.
namespace game::ui {

void PopupWin::ShowStars(const frame::WinRun& run) {
    PlayWinStars(Stars.Get(), run);
}

}  // namespace game::ui
