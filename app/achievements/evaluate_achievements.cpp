/*
 * Turns the conditions met in the open save into lasting records and queued notices. The earned
 * file is read first, the save is queried only if something is still unearned, and the difference
 * between the two is written back and then queued for take_unlocks to collect.
 */
#include "app/achievements/evaluate_achievements.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/achievements/achievement_conditions.hpp"
#include "app/achievements/achievement_table.hpp"
#include "app/achievements/achievements_file.hpp"
#include "app/error.hpp"
#include "app/platform/clock.hpp"
#include "app/platform/log.hpp"
#include "app/platform/paths.hpp"

namespace app::achievements {

namespace {

bool all_earned(const EarnedAchievements& earned) {
  // Counted by the table's ids: a foreign key in the file must not stand in for one of them.
  return std::all_of(kAchievements.begin(), kAchievements.end(),
                     [&](const Achievement& a) { return earned.contains(std::string(a.id)); });
}

}  // namespace

void evaluate_achievements(OpenSave& save) {
  if (!platform::data_dir()) return;
  AchievementsFile file = read_achievements_file();
  // Spares the queries once nothing is left to earn. A damaged file reads as empty, so it goes on
  // to the queries.
  if (all_earned(file.earned)) return;

  std::set<std::string_view> met;
  try {
    met = met_achievements(save.connection);
  } catch (const AppError& error) {
    platform::append_log("achievements: " + error.message());
    return;
  }

  const std::uint64_t now = platform::unix_seconds_now();
  std::vector<Unlock> unlocks;
  for (const Achievement& achievement : kAchievements) {
    if (!met.contains(achievement.id)) continue;
    // emplace leaves an existing key alone, which keeps the time of the first earning; `added` is
    // true only for ids new to the file.
    auto [_, added] = file.earned.emplace(std::string(achievement.id), now);
    if (!added) continue;
    unlocks.push_back(Unlock{std::string(achievement.id), std::string(achievement.name),
                             std::string(achievement.description), static_cast<std::int64_t>(now)});
  }
  // Without a new unlock the file isn't rewritten, so a damaged one stays in place until something
  // is earned.
  if (unlocks.empty()) return;
  store_achievements(file.earned, file.damaged);
  // Appended, since earlier unlocks may still be waiting to be taken.
  save.unlocks.insert(save.unlocks.end(), unlocks.begin(), unlocks.end());
}

}  // namespace app::achievements
