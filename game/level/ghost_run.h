#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace game::level {

// One moment of a recorded run: where the body stood and how it looked.
struct GhostSample {
    glm::vec3 position{0.0f};  // feet, world space
    float yaw = 0.0f;          // degrees
    std::uint8_t view = 0;     // the rig: 0 third person, 1 first person
    std::uint8_t state = 0;    // index into GhostRun::states
};

// The best run of one parkour course: its path at a fixed rate and the time each checkpoint
// was first touched. Stored as compact binary text under a key of its own, never inside the
// save document.
struct GhostRun {
    static constexpr float kSampleSeconds = 0.1f;  // 10 samples a second; drawing interpolates

    int level = 0;
    int skinId = 0;
    float totalSeconds = 0.0f;
    std::vector<float> checkpointSeconds;  // in the order they were first touched
    std::vector<std::string> states;       // animation state names the samples use
    std::vector<GhostSample> samples;

    // The body at `seconds` into the run, between the two nearest samples; the last sample
    // once the run is over.
    GhostSample At(float seconds) const;
    // The index of `name` in states, added when new.
    std::uint8_t StateIndex(const std::string& name);

    std::string Encode() const;
    // Refuses damaged text, another version's, another course's, or a run faster than
    // `leastSeconds` (forged: see GhostStore::LeastSeconds), saying why.
    static std::optional<GhostRun> Decode(std::string_view text, int expectedLevel, std::string* why,
                                          float leastSeconds = 0.0f);
};

// Ghosts in the preferences store, one key a course ("ghost_5"). A write is one store
// transaction, so a kill leaves the old ghost or the new one.
struct GhostStore {
    static std::string Key(int level);
    // The stored ghost of `level`; a ghost that cannot be read, or whose time is below
    // `leastSeconds` (no run can be that fast: it was forged), is dropped with one log line.
    static std::optional<GhostRun> Load(int level, float leastSeconds = 0.0f);
    // The least time a run from `start` to `finish` can take: half the straight line over the
    // ground at a sprint, slack enough for moving platforms and shortcuts, far above a forged
    // near-zero time.
    static float LeastSeconds(const glm::vec3& start, const glm::vec3& finish);
    // Keeps `run` when there is no ghost yet or it is faster; true when it was kept.
    static bool SaveIfBetter(const GhostRun& run);
};

}  // namespace game::level
