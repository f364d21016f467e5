/*
 * Opens one tab: the manager first closes the whole set, then this button shows its own pane and
 * active picture.
 */
#include "game/ui/tab_button.h"

#include "engine/scene/object.h"
#include "game/ui/tab_manager.h"

namespace game::ui {

void TabButton::Awake() {
    MonoBase::Awake();
    _tabManager = object().GetBehaviourInParent<TabManager>();
}

void TabButton::Set() {
    // Must come first: HideContent also covers this button and its pane when they are listed, and
    // would undo the two steps below.
    if (TabManager* manager = _tabManager.Get()) manager->HideContent();
    if (engine::scene::Object* pane = TabContent.Get()) pane->SetActive(true);
    if (engine::ui::Image* image = TabImage.Get()) image->sprite = TabActiveSprite;
}

void TabButton::DeActiveTab() {
    if (engine::ui::Image* image = TabImage.Get()) image->sprite = TabDeActiveSprite;
}

}  // namespace game::ui
