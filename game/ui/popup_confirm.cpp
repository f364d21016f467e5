/*
 * Fills and opens the shared message box and runs the callback of the button pressed. Show resets
 * the buttons and captions, so HideYes, HideNo and the caption edits must be chained after it. Yes
 * and No run their callback and then go through Hide; the exit path goes straight to Hide and runs
 * neither.
 */
#include "game/ui/popup_confirm.h"
#include "game/i18n/localization.h"

namespace game::ui {

namespace {
void SetText(const engine::scene::Handle<engine::ui::Text>& t, const std::string& value) {
    if (engine::ui::Text* text = t.Get()) text->text = value;
}
void SetObjectActive(const engine::scene::ObjectHandle& o, bool active) {
    if (engine::scene::Object* obj = o.Get()) obj->SetActive(active);
}
}  // namespace

PopupConfirm* PopupConfirm::Show(const std::string& title, const std::string& text, std::function<void()> yes,
                                 std::function<void()> no) {
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Show();
    SetText(TxtMessage, text);
    SetText(TxtTitle, title);
    // Brings back a button that an earlier message hid; the captions below are reset for the same
    // reason.
    SetObjectActive(ButtonYes, true);
    SetObjectActive(ButtonNo, true);
    SetText(TxtNo, i18n::Tr("common.no"));
    SetText(TxtYes, i18n::Tr("common.yes"));
    if (yes) YesCallback = std::move(yes);
    if (no) NoCallback = std::move(no);
    return this;
}

PopupConfirm* PopupConfirm::HideYes() {
    SetObjectActive(ButtonYes, false);
    return this;
}

PopupConfirm* PopupConfirm::HideNo() {
    SetObjectActive(ButtonNo, false);
    return this;
}

PopupConfirm* PopupConfirm::EditTextYes(const std::string& text) {
    SetText(TxtYes, text);
    return this;
}

PopupConfirm* PopupConfirm::EditTextNo(const std::string& text) {
    SetText(TxtNo, text);
    return this;
}

void PopupConfirm::Hide() {
    // Show keeps a stored callback when given none, so without this a later notice would run the
    // last message's action.
    YesCallback = {};
    NoCallback = {};
    if (::game::ui::PopupBase* popup = PopupBase.Get()) popup->Hide();
}

// NOTE: the callback runs from a copy: it may open the box again with new callbacks, which
// replaces the stored one while it runs.
void PopupConfirm::OnClickYes() {
    if (auto callback = YesCallback) callback();
    Hide();
}

void PopupConfirm::OnClickNo() {
    if (auto callback = NoCallback) callback();
    Hide();
}

void PopupConfirm::OnClickExit() {
    Hide();
}

}  // namespace game::ui
