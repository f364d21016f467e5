#pragma once
#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/text.h"
#include "game/base/singleton_game.h"
#include "game/ui/popup_base.h"

namespace game::ui {

// The game's one message box: a title, a message and Yes/No buttons. Every call but Hide
// returns the box, so a notice reads PopupConfirm::Instance()->Show(...)->HideNo().
class PopupConfirm : public frame::SingletonGame<PopupConfirm> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::Text> TxtMessage;
    engine::scene::Handle<engine::ui::Text> TxtTitle;
    engine::scene::Handle<engine::ui::Text> TxtNo;
    engine::scene::Handle<engine::ui::Text> TxtYes;
    engine::scene::ObjectHandle ButtonYes;
    engine::scene::ObjectHandle ButtonNo;
    std::function<void()> YesCallback;
    std::function<void()> NoCallback;

    // Opens with both buttons captioned "Yes" and "No"; an absent callback keeps the stored one.
    PopupConfirm* Show(const std::string& title, const std::string& text, std::function<void()> yes = {},
                       std::function<void()> no = {});
    PopupConfirm* HideYes();
    PopupConfirm* HideNo();
    PopupConfirm* EditTextYes(const std::string& text);
    PopupConfirm* EditTextNo(const std::string& text);
    // Forgets both callbacks, then closes.
    void Hide();

    void OnClickYes();
    void OnClickNo();
    void OnClickExit();
};

}  // namespace game::ui
