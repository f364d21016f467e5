#pragma once
#include <string>
#include <vector>

namespace tools::coursebot {

// The outcome of one course played by the bot.
struct RunResult {
    std::string name;
    bool completed = false;
    double seconds = 0.0;  // game time from the start to the finish (or to giving up)
    int deaths = 0;
    int coins = 0;  // coins and chests taken
    int coinsInCourse = 0;
    int gold = 0;
    int checkpoints = 0;  // checkpoints touched
    int checkpointsInCourse = 0;
    int tutorials = 0;  // tutorial panels raised (distinct ids)
    int tutorialsInCourse = 0;
    int fires = 0;  // magma fires put out (the boss course)
    int firesInCourse = 0;
    int skinsInCourse = 0;
    int skinTaken = 0;                      // the skin id picked up on the way, 0 for none
    std::vector<double> checkpointSeconds;  // when each checkpoint was first touched, in order
    double loadMilliseconds = 0.0;          // building the course from its template
    int tnt = 0;                            // fight courses: TNT blocks found, enemies dead
    int tntInCourse = 0;
    int enemies = 0;
    int enemiesInCourse = 0;
    float closestEnemy = -1.0f;       // fight courses: the nearest a living enemy came (blocks), -1: none
    double nearSeconds = 0.0;         // time with a living enemy within kNearEnemy blocks
    double firstDeathSeconds = -1.0;  // when the player first died, -1: never
    std::string reason;               // why it was not completed
};

// An enemy this close (blocks, feet to feet) is one step from a kill.
inline constexpr float kNearEnemy = 3.0f;

// Who holds the controls: the bot, or nobody (a player who puts the phone down).
enum class Player { Bot, Idle };

// Plays the registered course `name` in a fresh engine: a player character stands at the
// start and the pilot steers it with the virtual stick and the jump button, through the
// character kit and the physics world, until the finish (or, in a fight course, the last
// enemy) opens the win flow (in the boss course: until the dragon's death opens its victory).
// An idle player never touches the controls; its run ends at its first death.
RunResult PlayCourse(const std::string& name, double timeLimitSeconds, unsigned seed,
                     Player who = Player::Bot);

}  // namespace tools::coursebot
