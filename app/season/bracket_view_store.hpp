#pragma once
// A year's brackets as the bracket view shows them: each with its teams, their records inside
// the bracket, and its games. Reads only; failures are AppError::db.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace app::season {

struct BracketViewTeam {
  std::int64_t seed = 0;
  std::int64_t program_id = 0;
  std::string school;
  std::int64_t w = 0;
  std::int64_t l = 0;
};

struct BracketViewGame {
  std::int64_t id = 0;
  std::int64_t slot = 0;
  std::int64_t day = 0;
  std::int64_t home_id = 0;
  std::int64_t away_id = 0;
  std::optional<std::int64_t> home_runs;
  std::optional<std::int64_t> away_runs;
};

struct BracketView {
  std::int64_t id = 0;
  std::string stage;
  std::int64_t number = 0;
  std::string name;
  std::string format;
  std::optional<std::int64_t> champion_id;
  std::vector<BracketViewTeam> teams;  // by seed
  std::vector<BracketViewGame> games;  // by slot
};

// The year's brackets in id order, named with the save's titles.
std::vector<BracketView> load_bracket_views(db::Connection& connection, std::int64_t year);

}  // namespace app::season
