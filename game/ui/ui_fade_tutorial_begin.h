#pragma once
#include "engine/scene/handle.h"
#include "game/frame/mono_base.h"

namespace game::ui {

// A hand hint shown the first time its scene starts on this installation.
class UI_FadeTutorialBegin : public frame::MonoBase {
public:
    static constexpr const char* kPrefsKey = "begin_tutorial";
    // How long the hint stays before it fades away.
    static constexpr double kShowSeconds = 5.0;

    engine::scene::ObjectHandle Panel;
    engine::scene::ObjectHandle Hand;

    void Awake() override;
    void Start() override;

private:
    frame::Routine FadeAway();
    bool _showing = false;
};

}  // namespace game::ui
