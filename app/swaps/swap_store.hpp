#pragma once
// The reads and the one write of schedule swaps: programs as the swap views show them, the
// player's game to swap, a program's single opponent over a slot, the candidates of a slot and
// the exchange itself. Failures are AppError (the refusals' fixed texts, or database errors).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/save/game_row_store.hpp"

namespace app::swaps {

struct SwapProgram {
  std::int64_t program_id = 0;
  std::string school;
  std::string conference;  // the conference's abbreviation
  std::optional<std::int64_t> rank;
  std::optional<double> power;  // stored tenths / 10
  double miles = 0;             // from the player's program
};

using SwapPrograms = std::map<std::int64_t, SwapProgram>;

// Every program with its conference and preseason ranking of `year`, keyed by id.
SwapPrograms load_swap_programs(db::Connection& connection, std::int64_t year,
                                std::int64_t player_program);

// The program's entry; a program missing from the map is a damaged save.
const SwapProgram& swap_program(const SwapPrograms& programs, std::int64_t id);

// The days of the weekend series of week index w: 7w + 4, 7w + 5, 7w + 6.
std::vector<std::int64_t> series_days(std::int64_t week_index);

struct SwapGame {
  std::int64_t program = 0;        // the player's
  std::vector<std::int64_t> days;  // one midweek day or a weekend's three
  std::int64_t opponent = 0;       // the current one
  bool home = false;
};

// The player's unplayed non-conference regular-season game `game_id` of the year and its slot,
// or the refusal in check order: the phase, the program, the game, the conference flag.
SwapGame check_swap_game(db::Connection& connection, const save::GameRow& row,
                         std::int64_t game_id);

// The one opponent the program meets on all the days in unplayed non-conference regular-season
// games; none when a day lacks such a game or the opponent changes.
std::optional<std::int64_t> series_opponent(db::Connection& connection, std::int64_t year,
                                            const std::vector<std::int64_t>& days,
                                            std::int64_t program);

struct CandidateGame {
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
};

// The unplayed non-conference regular-season games of the day, by game id.
std::vector<CandidateGame> load_candidate_games(db::Connection& connection, std::int64_t year,
                                                std::int64_t day);

// In every regular-season game of the days, `a` and `b` take each other's place, home or away.
void exchange_programs(db::Transaction& transaction, std::int64_t year,
                       const std::vector<std::int64_t>& days, std::int64_t a, std::int64_t b);

}  // namespace app::swaps
