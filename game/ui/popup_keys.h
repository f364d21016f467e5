#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/base/mono_base.h"
#include "game/base/singleton_game.h"
#include "game/save/key_bindings.h"

namespace engine::ui {
class Text;
}

namespace game::ui {

class PopupBase;

// The player's keys and pad buttons: each action's key and button; pressing one waits for
// the next key (or pad button) and binds it, refusing one another action holds, with the
// reason on the message line; RESET TO DEFAULTS puts every binding back. Stored at once.
class PopupKeys : public frame::SingletonGame<PopupKeys> {
  public:
    engine::scene::Handle<::game::ui::PopupBase> PopupBase;
    engine::scene::Handle<engine::ui::Text> TxtMessage;
    // The switches under the bindings (rumble, reduced motion, the assists): a button that
    // reads ON in green or OFF in grey, what it reads and writes, and what it says when turned.
    struct Switch {
        engine::scene::ObjectHandle Button;
        engine::scene::Handle<engine::ui::Text> Caption;
        std::function<bool()> IsOn;
        std::function<void(bool)> Set;
        std::string SaidOn, SaidOff;
    };
    std::vector<Switch> Switches;
    // Per action, the captions of its key and pad buttons.
    std::vector<engine::scene::Handle<engine::ui::Text>> TxtKeys, TxtPads;
    // Seconds a press is waited for before the wait gives up.
    float WaitSeconds = 6.0f;

    void Show();
    void Hide();
    // Waits for a key (pad: a pad button) for the action.
    void OnClickKey(int action);
    void OnClickPad(int action);
    void OnClickReset();
    void OnClickSwitch(int index);
    void Update() override;

    bool waiting() const { return _waiting.has_value(); }

  private:
    struct Wait {
        frame::BindAction action;
        bool pad;
    };
    void Refresh();
    void Say(const std::string& text);
    void Begin(int action, bool pad);
    std::optional<Wait> _waiting;
    float _waited = 0.0f;
};

}  // namespace game::ui
