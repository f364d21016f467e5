/*
 * Steps the follow distance of the camera through an authored list, one entry per click, and
 * stores the chosen index in the save. Awake applies the stored index, so the choice carries over
 * between scenes. While the button serves first person, a click changes the view instead and
 * leaves the distance alone.
 */
#include "game/player/ui_button_camera_distance.h"

#include "game/player/steve_controller.h"
#include "game/save/zarn_save.h"

namespace game::player {

void UI_ButtonCameraDistance::Awake() {
    MonoBase::Awake();
    _index = frame::ZarnSave::GetSettingCameraDistanceIndex();
    Apply(_index);
}

void UI_ButtonCameraDistance::OnClick() {
    // Returning here keeps _index unchanged, so third person comes back at the distance chosen
    // before. _firstPerson is not cleared here; that is left to SetFirstPerson.
    if (_firstPerson) {
        frame::ZarnSave::SetCameraView(static_cast<int>(frame::GameEnum::ViewType::ThirdPerson));
        if (SteveController* player = SteveController::Existing())
            player->UpdateCameraView(frame::ZarnSave::GetSettingCameraIndex());
        return;
    }
    _index += 1;
    // With three distances the index runs 0, 1, 2, 0. A stored 5 becomes 6 and also wraps to 0,
    // and an empty list stays at 0, which Apply ignores.
    if (_index >= static_cast<int>(CameraDistanceList.size())) _index = 0;
    frame::ZarnSave::SetCameraDistanceIndex(_index);
    Apply(frame::ZarnSave::GetSettingCameraDistanceIndex());
}

void UI_ButtonCameraDistance::Apply(int index) {
    // A stored index past the list (the list got shorter) keeps the camera's own distance.
    if (index < 0 || index >= static_cast<int>(CameraDistanceList.size())) return;
    if (engine::kit::OrbitCamera* cam = Cam.Get())
        cam->SetFollowDistance(CameraDistanceList[static_cast<std::size_t>(index)]);
}

void UI_ButtonCameraDistance::Show() {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(true);
}

void UI_ButtonCameraDistance::Hide() {
    if (engine::scene::Object* p = Panel.Get()) p->SetActive(false);
}

}  // namespace game::player
