/*
 * Supplies the ids and display texts that the rest of the achievements code works from. Evaluation
 * walks the array, tests each id against the set met_achievements returns and copies the texts
 * into the unlocks it queues. The list command walks the same array and pairs each entry with its
 * time from achievements.json.
 */
#pragma once
// The fixed list of achievements. Its order is the order of every list shown and of every
// evaluation, so achievements earned together are queued in this order.
#include <array>
#include <string_view>

namespace app::achievements {

struct Achievement {
  // Joins this table to the ids in met_achievements and to the keys of achievements.json. After a
  // rename here, a time stored under the old key no longer counts for the entry.
  std::string_view id;
  std::string_view name;
  std::string_view description;
};

// 21 of the ids are tested by kExistenceConditions; met_achievements adds decade, dynasty,
// top10_class and top_class itself. An entry whose id has no condition is not met, so all_earned
// stays false and the queries run at each evaluation.
inline constexpr std::array<Achievement, 25> kAchievements{{
    {"first_win", "Opening Day", "Win a game"},
    {"game_day_win", "Dunmarrow", "Win a game you managed on Game Day"},
    {"fifty_wins", "Fifty", "Win 50 games in a season"},
    {"conference_title", "Regular Season Champions", "Win your conference"},
    {"tournament_title", "Tournament Champions", "Win your conference tournament"},
    {"field", "Selection Monday", "Make the national tournament"},
    {"super", "Super", "Reach a Super Regional"},
    {"omaha", "Championship Bound", "Reach the national championship series"},
    {"champion", "National Champions", "Win the national title"},
    {"repeat", "Back-to-Back", "Win consecutive national titles"},
    {"dynasty", "Dynasty", "Win three national titles"},
    {"cinderella", "Cinderella",
     "Win the national title at a program under 50 prestige when you took over"},
    {"builder", "Program Builder", "Raise a program's prestige 20 points on your watch"},
    {"five_star", "Blue Chip", "Sign a five-star recruit"},
    {"top10_class", "Top Ten Class", "Sign a top-10 class"},
    {"top_class", "Signing Day Kings", "Sign the nation's top class"},
    {"facility_max", "State of the Art", "Build a facility to level 5"},
    {"poy", "Player of the Year", "Coach the national Player of the Year"},
    {"all_american", "All-National", "Coach a first-team national selection"},
    {"exceeded", "Overachiever", "Beat expectations by 15"},
    {"survivor", "Off the Hot Seat", "Go from the hot seat to secure"},
    {"new_job", "Moving Up", "Take a job offer"},
    {"fired", "Pink Slip", "Get fired"},
    {"decade", "Ten Seasons", "Coach ten seasons"},
    {"lifer", "Lifer", "Coach twenty seasons at one program"},
}};

}  // namespace app::achievements
