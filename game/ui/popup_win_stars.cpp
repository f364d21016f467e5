#include "game/ui/popup_win.h"

// The win screen's stars, beside the class: the rules and the record are progression's.
namespace game::ui {

void PopupWin::ShowStars() {
    int par = 0;
    const progression::StarModels::Result result = RecordWinStars(AskPar, &par);
    if (UI_WinStars* stars = Stars.Get()) stars->Play(result, par);
}

}  // namespace game::ui
