/*
 * Builds the menu's play button from the shared icon-and-caption button and attaches the component
 * that handles its press.
 */
#include "game/ui/button_binding.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/ui_button_start.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/i18n/localization.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

// The layout of UI_ButtonStart, beside the class.
namespace game::ui {

using engine::scene::Object;
using namespace popup_layout;
using S = UiStyle;

UI_ButtonStart* LoopPrefabs::ButtonStart(Object* parent) {
    Object* b = IconCaptionButton(parent, "UI_ButtonStart", i18n::Tr("common.level"), "icon_play", S::kGreen,
                                  {560.0f, 170.0f});
    MainButton(b);
    auto* start = b->AddBehaviour<UI_ButtonStart>();
    engine::ui::Text* caption = Caption(b);
    caption->fontSize = S::kTitle;
    // UI_ButtonStart writes its label only in Awake and skips an empty handle, so this must be set
    // by then or the plain "common.level" caption stays.
    start->TxtLevel = caption;
    return start;
}

}  // namespace game::ui
