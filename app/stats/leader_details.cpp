/*
 * Reads the display details of a whole reply with one query for players and one for programs, then
 * answers lookups from memory. The constructor fills two pairs of parallel vectors, ids beside
 * values, in ascending id order. The lookups run a binary search over the ids and use the index
 * found in the values, so each pair must stay sorted and of equal length.
 */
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
    // Past a few thousand ids one pass over their range beats looking each one up.
    constexpr std::size_t kScannedAbove = 4096;
    // Only a set of more than 4096 ids is scanned, so front() and back() below never meet an empty
    // vector; an empty set goes the other way, as an empty JSON array that matches no row.
    const bool scanned = wanted.size() > kScannedAbove;
    auto query =
        connection.cached(scanned ? "SELECT id, first_name, last_name, position FROM players "
                                    "WHERE id BETWEEN ?1 AND ?2 ORDER BY id"
                                  : "SELECT id, first_name, last_name, position FROM players "
                                    "WHERE id IN (SELECT value FROM json_each(?1)) ORDER BY id");
    if (scanned) {
      query->bind_all(wanted.front(), wanted.back());
    } else {
      query->bind(1, id_list(wanted));
    }
    player_ids_.reserve(wanted.size());
    players_.reserve(wanted.size());
    // Rows and wanted ids both ascend, so each search can start where the last one ended. A scan
    // also returns ids nobody asked for: with 3, 7 and 9 wanted, row 4 lands on 7, differs and is
    // skipped, and row 7 then matches.
    auto next_wanted = wanted.begin();
    while (query->step()) {
      const std::int64_t id = db::strict_int(*query, 0);
      next_wanted = std::lower_bound(next_wanted, wanted.end(), id);
      if (next_wanted == wanted.end()) break;
      if (*next_wanted != id) continue;
      player_ids_.push_back(id);
      std::string name = db::strict_text(*query, 1);
      name += ' ';
      name += db::strict_text(*query, 2);
      players_.push_back({std::move(name), save::read_position(db::strict_text(*query, 3))});
    }
  }
  auto query = connection.cached(
      "SELECT id, school FROM programs WHERE id IN (SELECT value FROM json_each(?1)) ORDER BY id");
  query->bind(1, id_list(distinct(programs)));
  while (query->step()) {
    program_ids_.push_back(db::strict_int(*query, 0));
    schools_.push_back(db::strict_text(*query, 1));
  }
}

namespace {

// Relies on ids being sorted and on values[i] belonging to ids[i]. The second test matters because
// lower_bound stops at the next larger id when the one sought is absent.
template <class Value>
const Value* find_by_id(const std::vector<std::int64_t>& ids, const std::vector<Value>& values,
                        std::int64_t id) {
  const auto found = std::lower_bound(ids.begin(), ids.end(), id);
  if (found == ids.end() || *found != id) return nullptr;
  return &values[static_cast<std::size_t>(found - ids.begin())];
}

}  // namespace

const LeaderPlayer* LeaderDetails::player(std::int64_t id) const {
  return find_by_id(player_ids_, players_, id);
}

const std::string* LeaderDetails::school(std::int64_t id) const {
  return find_by_id(program_ids_, schools_, id);
}

}  // namespace app::stats
