#include "app/stats/leader_details.hpp"

#include <algorithm>

#include "app/db/rows.hpp"
#include "app/json.hpp"
#include "app/save/stored_position.hpp"

namespace app::stats {
namespace {

std::vector<std::int64_t> distinct(std::vector<std::int64_t> ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// The ids as a JSON array, so one statement serves every set.
std::string id_list(const std::vector<std::int64_t>& ids) { return Json(ids).dump(); }

}  // namespace

LeaderDetails::LeaderDetails(db::Connection& connection, const std::vector<std::int64_t>& players,
                             const std::vector<std::int64_t>& programs) {
  {
    const std::vector<std::int64_t> wanted = distinct(players);
    auto query = connection.cached(
        "SELECT id, first_name, last_name, position FROM players "
        "WHERE id IN (SELECT value FROM json_each(?1))");
    query->bind(1, id_list(wanted));
    players_.reserve(wanted.size());
    while (query->step()) {
      players_.emplace(db::strict_int(*query, 0),
                       LeaderPlayer{db::strict_text(*query, 1) + " " + db::strict_text(*query, 2),
                                    save::read_position(db::strict_text(*query, 3))});
    }
  }
  auto query = connection.cached(
      "SELECT id, school FROM programs WHERE id IN (SELECT value FROM json_each(?1))");
  query->bind(1, id_list(distinct(programs)));
  while (query->step()) schools_.emplace(db::strict_int(*query, 0), db::strict_text(*query, 1));
}

const LeaderPlayer* LeaderDetails::player(std::int64_t id) const {
  const auto found = players_.find(id);
  return found == players_.end() ? nullptr : &found->second;
}

const std::string* LeaderDetails::school(std::int64_t id) const {
  const auto found = schools_.find(id);
  return found == schools_.end() ? nullptr : &found->second;
}

}  // namespace app::stats
