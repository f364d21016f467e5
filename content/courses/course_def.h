#pragma once
// What a course file says, before anything is built from it. Immutable once loaded; what
// the player does in a course is kept elsewhere.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace content::courses {

// A solid axis-aligned box of the course grid. `at` is its minimum corner, so a block
// [0,0,0] of size [1,1,1] fills the unit cube and its top is at y = 1.
struct Block {
    glm::vec3 at{0.0f};
    glm::vec3 size{1.0f};
    std::string material = "stone";
};

enum class Axis { X, Y, Z };

// A block that turns about one of its local axes (`speed` degrees per 1/60 s step, the
// negative way for a positive speed), pivoting about its centre.
struct RotatingBlock {
    Block block;
    Axis axis = Axis::Y;
    float speed = 1.0f;
};

// A block that spins about its own vertical axis every frame.
struct Turntable {
    Block block;
    float speed = 1.0f;  // degrees per frame
    bool randomStart = false;
};

// A block that slides to `to` (its minimum corner there) and back, over `seconds` each way.
struct MovingBlock {
    Block block;
    glm::vec3 to{0.0f};
    float seconds = 3.0f;
};

// An invisible killing volume (minimum corner and size, like a block).
struct DeathArea {
    glm::vec3 at{0.0f};
    glm::vec3 size{1.0f};
};

struct Checkpoint {
    glm::vec3 at{0.0f};     // centre of the marker's base
    glm::vec3 point{0.0f};  // where the player is reborn
    float yaw = 0.0f;       // facing at rebirth, degrees about +Y (0 looks along +Z)
};

struct Coin {
    glm::vec3 at{0.0f};  // centre
    int amount = 10;
};

struct Chest {
    glm::vec3 at{0.0f};  // centre of its base
    int amount = 100;
    float yaw = 0.0f;
};

struct Finish {
    glm::vec3 at{0.0f};  // centre of the gate's base
    float yaw = 0.0f;
};

struct SkinPickup {
    glm::vec3 at{0.0f};
    int currentLevel = 0;
    int skinId = 0;
};

struct TutorialTrigger {
    glm::vec3 at{0.0f};  // minimum corner
    glm::vec3 size{1.0f};
    int id = 0;
};

struct Message {
    glm::vec3 at{0.0f};
    std::string text;
    float size = 1.0f;
};

// One leg of the route the course bot follows: reach `to`; `jump` takes off on the way
// there at `takeoff` (or as soon as the ground ends when absent); `sprint` runs.
struct RouteStep {
    glm::vec3 to{0.0f};
    bool jump = false;
    bool sprint = false;
    std::optional<glm::vec3> takeoff;
    float wait = 0.0f;  // seconds to stand still on arrival
    // Before leaving, wait until moving block `waitForMoving` has its top centre within
    // half a block of `near` (so the bot boards and leaves a moving block in time).
    int waitForMoving = -1;
    glm::vec3 near{0.0f};
};

// Fight and boss items, read by the fight and boss modes.
inline constexpr int kEnemyKinds = 2;  // 0 the brute, 1 the crawler
struct Enemy {
    glm::vec3 at{0.0f};  // feet
    int kind = 0;
    int gold = 50;       // added to the run when it dies
    float speed = 3.5f;  // chase speed, blocks per second
    float wake = 0.0f;   // seconds from the start before it hunts: chasers join in waves
};
struct Fight {
    std::vector<glm::vec3> tnt;  // centre of each block's base
    glm::vec3 safeZoneAt{0.0f};  // minimum corner, like a block
    glm::vec3 safeZoneSize{4.0f, 2.0f, 4.0f};
    std::vector<Enemy> enemies;
    float attackTime = 1.0f;  // seconds between two swings of one enemy
    float reach = 0.55f;      // radius of an enemy's reach, blocks, in front of its chest
};
// A standing creature: plays one animation and kills the player on contact.
struct Creature {
    glm::vec3 at{0.0f};  // feet
    int kind = 0;
    float yaw = 0.0f;
    std::string animation = "Idle";  // "Idle", "Run", "Attack" or "Die"
};
struct Boss {
    std::vector<glm::vec3> fires;
    std::vector<glm::vec3> waters;  // one beside each fire, same order
    glm::vec3 egg{0.0f};
    glm::vec3 cage{0.0f};
    glm::vec3 dragon{0.0f};
};

enum class Sky { Sunrise, Night, Lava };

struct CourseDef {
    std::string name;   // "Level_7", "Level_ElderDragon"
    std::string title;  // shown to the player
    Sky sky = Sky::Sunrise;
    std::string theme;  // the look over the sky (course_themes.h); empty: the plain sky
    glm::vec3 start{0.0f};
    float startYaw = 0.0f;
    int par = 0;  // seconds for the third star (course_par.h); 0: none
    std::vector<Block> blocks;
    std::vector<RotatingBlock> rotating;
    std::vector<Turntable> turntables;
    std::vector<MovingBlock> moving;
    std::vector<DeathArea> deathAreas;
    std::vector<Checkpoint> checkpoints;
    std::vector<Coin> coins;
    std::vector<Chest> chests;
    std::optional<Finish> finish;
    std::vector<SkinPickup> skins;
    std::vector<TutorialTrigger> tutorials;
    std::vector<Message> messages;
    std::vector<RouteStep> route;
    std::optional<Fight> fight;
    std::vector<Creature> creatures;
    std::optional<Boss> boss;

    int TotalGold() const;
};

}  // namespace content::courses
