#pragma once
// The names, positions and schools that the record book's rows show, read for every row of a
// reply at once (a full board shows tens of thousands) rather than one query a row.
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/position.hpp"

namespace app::stats {

struct LeaderPlayer {
  std::string name;  // "First Last"
  engine::Position position;
};

class LeaderDetails {
 public:
  // The rows of the given players and programs (ids may repeat). A stored position that is no
  // position is a damaged save.
  LeaderDetails(db::Connection& connection, const std::vector<std::int64_t>& players,
                const std::vector<std::int64_t>& programs);

  // Null when the row is gone.
  const LeaderPlayer* player(std::int64_t id) const;
  const std::string* school(std::int64_t id) const;

 private:
  // By id, for a binary search: a board looks up a hundred thousand rows.
  std::vector<std::int64_t> player_ids_;
  std::vector<LeaderPlayer> players_;
  std::vector<std::int64_t> program_ids_;
  std::vector<std::string> schools_;
};

}  // namespace app::stats
