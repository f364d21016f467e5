/*
 * Runs the race on one clock, `seconds_`, advanced by the physics step. Start decides whether to
 * record and loads the best run; FixedUpdate samples the pose and moves the clock; Update places
 * the figure at the same moment of the old run. Checkpoints and the finish read that clock for
 * their splits, and the finish hands the new run to the store.
 */
#include "game/level/ghost_race.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/clock.h"
#include "engine/prefs/store.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/base/constants.h"
#include "game/flow/game_manager.h"
#include "game/level/item_finish.h"
#include "game/level/start_point.h"
#include "game/save/game_models.h"

namespace game::level {

namespace {
// Samples every fifth physics step: ten a second at the fixed 1/50 s step.
constexpr int kStepsPerSample = 5;
constexpr float kStepSeconds = 1.0f / 50.0f;

// The course's start and finish, as far as the ghost's time goes; 0 when either is missing.
float CourseLeastSeconds(engine::scene::World& world) {
    const StartPoint* start = nullptr;
    const Item_Finish* finish = nullptr;
    world.ForEachObject([&](engine::scene::Object& o) {
        if (!start) start = o.GetBehaviour<StartPoint>();
        if (!finish) finish = o.GetBehaviour<Item_Finish>();
    });
    if (!start || !finish) return 0.0f;
    return GhostStore::LeastSeconds(start->transform().position(), finish->transform().position());
}

bool IsParkourCourse(int level) {
    // Courses whose number divides by five are left out: 4 and 6 qualify, 5 does not.
    return frame::GameManager::GameType == frame::GameEnum::GameType::Parkour && level >= 1 &&
           level <= frame::Constants::MaxLevel && level % 5 != 0;
}
}  // namespace

bool GhostRace::IsOff() {
    return engine::prefs::Store::Get().GetInt(kSwitchKey) == 1;
}
void GhostRace::SetOff(bool off) {
    engine::prefs::Store::Get().SetInt(kSwitchKey, off ? 1 : 0);
}

void GhostRace::Start() {
    const int level = frame::GameModels::GetCurrentLevel();
    recording_ = IsParkourCourse(level) && !IsOff();
    run_ = {};
    run_.level = level;
    AskSkin.Raise(run_.skinId);
    // With recording off `best_` stays empty, which in turn hides the figure and skips its
    // updates.
    if (recording_) best_ = GhostStore::Load(level, CourseLeastSeconds(object().world()));
    if (best_) DressFigure.Raise(best_->skinId);
    if (Figure) Figure->SetActive(best_.has_value());
    if (TxtSplit) TxtSplit->object().SetActive(false);
}

void GhostRace::FixedUpdate() {
    if (!recording_ || finished_) return;
    // Steps 0, 5, 10 are sampled before the clock moves, so sample n lies at n * 0.1 s, the
    // spacing GhostRun::At assumes.
    if (steps_++ % kStepsPerSample == 0) {
        GhostSample sample;
        std::string state;
        AskPose.Raise(sample, state);
        sample.state = run_.StateIndex(state.empty() ? "Idle" : state);
        run_.samples.push_back(sample);
    }
    seconds_ += kStepSeconds;
}

void GhostRace::Update() {
    if (splitLeft_ > 0.0f) {
        // Unscaled time, so a slowed or stopped game clock does not hold the split on screen.
        splitLeft_ -= static_cast<float>(engine::core::Clock::Get().UnscaledDeltaTime());
        if (splitLeft_ <= 0.0f && TxtSplit) TxtSplit->object().SetActive(false);
    }
    if (!best_ || !Figure) return;
    const GhostSample s = best_->At(seconds_);
    Figure->transform().SetPosition(s.position);
    Figure->transform().SetRotation(glm::angleAxis(glm::radians(s.yaw), glm::vec3(0, 1, 0)));
    // Decode leaves the state indices alone when a ghost names no states, so the bound is tested
    // before use.
    if (FigureAnim && s.state < best_->states.size()) FigureAnim->Play(best_->states[s.state], 0.15f);
}

void GhostRace::OnCheckPoint(engine::scene::Transform& checkpoint) {
    // A failed insert means this checkpoint was touched before; only its first touch is timed.
    if (!recording_ || finished_ || !touched_.insert(&checkpoint).second) return;
    const std::size_t index = run_.checkpointSeconds.size();
    run_.checkpointSeconds.push_back(seconds_);
    // Times pair up by order of touch, and a checkpoint beyond the ghost's list gets no split.
    if (best_ && index < best_->checkpointSeconds.size())
        ShowSplit(seconds_ - best_->checkpointSeconds[index]);
}

void GhostRace::OnFinished() {
    if (!recording_ || finished_) return;
    // Ends the sampling and the clock, so a second call changes nothing.
    finished_ = true;
    run_.totalSeconds = seconds_;
    if (best_) ShowSplit(seconds_ - best_->totalSeconds);
    // Slower runs are passed on too; the store does the comparing.
    GhostStore::SaveIfBetter(run_);
}

void GhostRace::ShowSplit(float delta) {
    lead_ = delta;
    if (!TxtSplit) return;
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f s", delta < 0 ? "-" : "+", std::fabs(delta));
    TxtSplit->text = text;
    // Light enough to read at 4.5:1 against the text's dark outline.
    TxtSplit->color = delta < 0 ? glm::vec4(0.35f, 0.9f, 0.35f, 1.0f) : glm::vec4(1.0f, 0.6f, 0.55f, 1.0f);
    TxtSplit->object().SetActive(true);
    splitLeft_ = kSplitSeconds;
}

}  // namespace game::level
