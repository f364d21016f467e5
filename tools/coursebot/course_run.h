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
    std::string reason;  // why it was not completed
};

// Plays the registered course `name` in a fresh engine: a player character stands at the
// start and the pilot steers it with the virtual stick and the jump button, through the
// character kit and the physics world, until the finish (or, in a fight course, the last
// enemy) opens the win flow (in the boss course: until the dragon's death opens its victory).
RunResult PlayCourse(const std::string& name, double timeLimitSeconds, unsigned seed);

}  // namespace tools::coursebot
