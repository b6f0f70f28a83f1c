#pragma once
// A program's played games against chosen opponents, and whether a postseason meeting ended
// the loser's season. Reads only; failures are AppError::db.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"

namespace app::history {

// One played game seen from the program's side; a tie counts as a loss.
struct HeadToHeadGame {
  std::string stage;
  std::int64_t id = 0;
  std::int64_t year = 0;
  std::uint32_t runs_for = 0;
  std::uint32_t runs_against = 0;
  bool home = false;
  bool won() const { return runs_for > runs_against; }
};

// By opponent, each list in game order (year, day, slot, id); an opponent never met has no
// entry. One query whatever the number of opponents.
std::unordered_map<std::int64_t, std::vector<HeadToHeadGame>> load_head_to_head(
    db::Connection& connection, std::int64_t program_id, std::span<const std::int64_t> opponents);

// Whether `game_id` was the loser's last played game of `year`, counted only when the loser has
// a season row that year.
bool ended_season(db::Connection& connection, std::int64_t loser_id, std::int64_t year,
                  std::int64_t game_id);

}  // namespace app::history
