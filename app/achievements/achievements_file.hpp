#pragma once
// achievements.json in the data folder: the achievements earned in any save, with the Unix
// seconds when each was first earned. It belongs to the player, not to a save.
#include <cstdint>
#include <map>
#include <string>

namespace app::achievements {

// Achievement id -> Unix seconds. Keys are kept in byte order, the order the file is written in.
using EarnedAchievements = std::map<std::string, std::uint64_t>;

struct AchievementsFile {
  EarnedAchievements earned;
  // The file is there but isn't a valid record (unreadable, not a regular file, past
  // platform::kMaxKeptFileBytes, not an object of non-negative integers, a key given twice, or
  // text after it; logged as passed over). Its contents count as nothing earned.
  bool damaged = false;
};

// Reads achievements.json. Empty and not damaged when the data folder isn't fixed or the file
// is missing. Never fails.
AchievementsFile read_achievements_file();

// The earned map alone, as read_achievements_file gives it.
EarnedAchievements load_achievements();

// Writes `earned` as achievements.json (two-space indent, keys in byte order) through a
// temporary file renamed over the old one. When `replaces_damaged` is set, the file found
// damaged is first renamed to "achievements.json.damaged-<unix seconds>" and the move is
// logged, so what it held can still be recovered by hand; when it can't be moved nothing is
// written. Creates the data folder when needed. False when nothing was written (no fixed data
// folder or a file error); never throws.
bool store_achievements(const EarnedAchievements& earned, bool replaces_damaged);

}  // namespace app::achievements
