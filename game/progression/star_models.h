#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game/progression/star_rules.h"

namespace game::progression {

// What a course has earned over all its wins.
struct CourseStars {
    int Stars = 0;    // StarRules bits
    int Fastest = 0;  // the quickest win, whole seconds; meaningless while Stars is 0
};

// The stars of every course, under their own preferences key beside the save document (never
// inside it). The record is read from the store at each use and written at each win, inside
// whatever batch the win holds, so the stars stand or fall with the rest of the win.
class StarModels {
  public:
    // Compact JSON: {"Level_1":{"Stars":7,"Fastest":41},...}
    static constexpr std::string_view kKey = "course_stars";
    static constexpr std::string_view kBossCourse = "Level_ElderDragon";

    struct Result {
        int earned = 0;  // this run's stars
        int before = 0;  // the course's stars before this run
        int after = 0;   // and after it
        int fastest = 0;
    };

    static Result RecordWin(const StarRun& run);
    static CourseStars Get(std::string_view course);
    // Stars over every course, the boss included.
    static int Total();
    // The most a player can hold: three for each numbered course and the boss.
    static int MaxTotal();
    static std::string CourseName(int level);

    // Every course's record as stored; damaged entries (or a damaged whole) are left out,
    // with one log line for each damaged text met.
    static std::map<std::string, CourseStars, std::less<>> Load();
};

}  // namespace game::progression
