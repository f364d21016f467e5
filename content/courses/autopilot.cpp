#include "content/courses/autopilot.h"

#include "content/courses/course_info.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/platform/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/base/tags.h"
#include "game/player/steve_controller.h"
#include "game/ui/popup_died.h"

namespace content::courses {

namespace {
engine::scene::Handle<Autopilot> gActive;
// Asked for and not yet turned off: the bot plays each course the game hands it (NEXT, a
// replay, a course from the map) until the script says `autoplay off`.
bool gWanted = false;
std::string gPlaying;  // the course it plays or last played, for the log
// Lives as long as the engine whose frame carries the pilot's hook; a new engine (a test,
// a tool) gets its own hook.
engine::scene::ObjectHandle gHookMarker;

// After a death the bot taps the death popup's respawn button, as a player would, once the
// popup has been up for a moment.
void RespawnWhenDead(float dt) {
    static float shownFor = 0.0f;
    const auto* died = game::ui::PopupDied::Existing();
    const auto* popup = died ? died->PopupBase.Get() : nullptr;
    if (!popup || !popup->IsShow()) {
        shownFor = 0.0f;
        return;
    }
    shownFor += dt;
    if (shownFor < Autopilot::kRespawnDelay) return;
    shownFor = 0.0f;
    engine::scene::Transform* t = died->object().transform().Find("PanelMain/Buttons/OnClickReSpawn");
    if (!t || !t->object().activeInHierarchy()) return;
    if (auto* button = t->object().GetBehaviour<engine::ui::Button>()) button->Tap();
}
}  // namespace

std::string Autopilot::Engage(engine::platform::Engine& engine) {
    std::string error = Take(engine);
    gWanted = error.empty();
    return error;
}

std::string Autopilot::Take(engine::platform::Engine& engine) {
    engine::scene::World& world = engine.world();
    auto* info = world.FindObjectOfType<CourseInfo>();
    if (!info || !info->def) return "no course in this scene";
    engine::kit::Character* player = nullptr;
    engine::scene::Object* host = nullptr;  // stays active whichever rig is
    if (auto* steve = game::player::SteveController::Existing()) {
        host = &steve->object();
        // The pilot writes the virtual sticks and the virtual jump button, which every scheme
        // reads (the keyboard one takes the virtual stick as a held pad's).
        player = steve->ActiveCharacter();
    } else {
        for (engine::kit::Character* c : world.FindObjectsOfType<engine::kit::Character>())
            if (c->object().CompareTag(game::frame::Tags::Player)) player = c;
    }
    if (!player) return "no player in this scene";
    if (!host) host = &player->object();
    Autopilot* pilot = host->GetBehaviour<Autopilot>();
    if (!pilot) pilot = host->AddBehaviour<Autopilot>();
    pilot->SetEnabled(true);
    pilot->character = player;
    pilot->pilot = MakePilot(*info);
    pilot->pilot->Resync(player->simulatedPosition());
    gActive = pilot;
    gPlaying = info->def->name;
    if (!gHookMarker) {
        engine::scene::Object* marker = world.CreateObject("(autopilot hook)");
        world.DontDestroyOnLoad(marker);
        gHookMarker = marker;
        // After the frame's physics steps and before Update, as the on-screen controls feed
        // the input; the character reads jump in Update and the stick in the next steps.
        engine.AddPreUpdateHook([] {
            if (gWanted && !gActive) TakeNextCourse();
            Autopilot* a = gActive.Get();
            if (!a || !a->pilot || !a->isActiveAndEnabled()) return;
            // A view change hands the player to the other rig's character.
            if (auto* steve = game::player::SteveController::Existing())
                if (engine::kit::Character* active = steve->ActiveCharacter()) a->character = active;
            RespawnWhenDead(engine::platform::Engine::Get().clock().UnscaledDeltaTime());
            engine::kit::Character* c = a->character.Get();
            if (!c || !engine::input::Input::Exists()) return;
            a->pilot->Drive(*c, engine::input::Input::Get(),
                            engine::platform::Engine::Get().clock().DeltaTime());
        });
    }
    return {};
}

void Autopilot::TakeNextCourse() {
    engine::platform::Engine& engine = engine::platform::Engine::Get();
    // Between courses (the menu, the loading screen) it waits for the next one.
    auto* info = engine.world().FindObjectOfType<CourseInfo>();
    if (!info || !info->def) return;
    const std::string before = gPlaying;
    if (std::string error = Take(engine); !error.empty()) {
        gWanted = false;
        engine::core::Log("[Autopilot] - cannot play " + info->def->name + ": " + error +
                          "; autoplay is off");
        return;
    }
    engine::core::Log("[Autopilot] - " + before + " is over; now playing " + gPlaying);
}

void Autopilot::Disengage(engine::platform::Engine& engine) {
    gWanted = false;
    if (Autopilot* a = gActive.Get()) a->SetEnabled(false);
    gActive.Reset();
    engine.input().SetLeftStick(glm::vec2(0.0f));
    engine.input().SetRightStick(glm::vec2(0.0f));
}

bool Autopilot::Engaged() {
    return gActive.alive();
}

void Autopilot::OnDestroy() {
    if (gActive.Get() != this) return;
    gActive.Reset();
    // The sticks it held would walk the next course's player off its start.
    if (engine::input::Input::Exists()) {
        engine::input::Input::Get().SetLeftStick(glm::vec2(0.0f));
        engine::input::Input::Get().SetRightStick(glm::vec2(0.0f));
    }
}

}  // namespace content::courses
