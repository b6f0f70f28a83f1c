// The interface's view of achievements: the whole list, and the ones earned since it last asked.
#include <mutex>
#include <string>
#include <vector>

#include "app/achievements/achievement_table.hpp"
#include "app/achievements/achievements_file.hpp"
#include "app/app_context.hpp"
#include "app/dispatch/command.hpp"

namespace app::achievements {

namespace {

// The one JSON shape both commands return. `unlocked` is Unix seconds, or null when there is no
// time to show.
Json unlock_json(std::string_view id, std::string_view name, std::string_view description,
                 Json unlocked) {
  return Json{
      {"id", id}, {"name", name}, {"description", description}, {"unlocked", std::move(unlocked)}};
}

// Needs no open save, since the record belongs to the player. Walking the table rather than the
// file leaves out ids in the file that the table doesn't have, and a damaged file lists everything
// with a null time.
Json achievements(AppContext&) {
  const EarnedAchievements earned = load_achievements();
  Json list = Json::array();
  for (const Achievement& achievement : kAchievements) {
    auto found = earned.find(std::string(achievement.id));
    list.push_back(unlock_json(achievement.id, achievement.name, achievement.description,
                               found == earned.end() ? Json(nullptr) : Json(found->second)));
  }
  return list;
}

Json take_unlocks(AppContext& context) {
  std::vector<Unlock> taken;
  {
    // The lock covers only the swap; the JSON is built afterwards from the local vector.
    std::lock_guard lock(context.session.mutex);
    // Swapping with an empty vector clears the queue, so an unlock is handed out once. With no
    // save open the answer is an empty list.
    if (context.session.open) taken.swap(context.session.open->unlocks);
  }
  Json list = Json::array();
  for (const Unlock& unlock : taken)
    list.push_back(unlock_json(unlock.id, unlock.name, unlock.description,
                               unlock.unlocked ? Json(*unlock.unlocked) : Json(nullptr)));
  return list;
}

const dispatch::Command<"achievements"> achievements_cmd(achievements);
const dispatch::Command<"take_unlocks"> take_unlocks_cmd(take_unlocks);

}  // namespace

}  // namespace app::achievements
