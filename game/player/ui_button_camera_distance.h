#pragma once
#include <vector>

#include "engine/kit/orbit_camera.h"
#include "engine/scene/handle.h"
#include "game/base/singleton_game.h"

namespace game::player {

// Cycles the third-person camera's follow distance through the authored list and keeps the
// choice for the next course. In first person, where a distance means nothing, it stays on
// screen as the way back to third person (without it, only the settings led back).
class UI_ButtonCameraDistance : public frame::SingletonGame<UI_ButtonCameraDistance> {
  public:
    engine::scene::ObjectHandle Panel;
    engine::scene::Handle<engine::kit::OrbitCamera> Cam;
    std::vector<float> CameraDistanceList;

    void Awake() override;
    void OnClick();
    void Show();
    void Hide();
    // Which view the button serves: a click in first person goes back to third person.
    void SetFirstPerson(bool firstPerson) { _firstPerson = firstPerson; }
    bool firstPerson() const { return _firstPerson; }
    int index() const { return _index; }

  private:
    void Apply(int index);
    int _index = 0;
    bool _firstPerson = false;
};

}  // namespace game::player
