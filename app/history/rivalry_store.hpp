#pragma once
// The rivalry tables: rivalry_heat (every pair that has met, its running totals on the first
// season's scale) and rivalries (the pairs picked at the last close, with the year each run
// began). Failures are AppError::db; a stored count that does not fit 32 bits unsigned is one.
#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/history/rivalry_heat.hpp"
#include "engine/history/rivalry_selection.hpp"

namespace app::history {

// The whole of rivalry_heat as running totals.
engine::history::Running load_rivalry_heat(db::Connection& connection);

bool rivalry_heat_exists(db::Connection& connection);
bool rivalries_exist(db::Connection& connection);

// One rivalry of a program: the other program, the year the rivalry began and its heat.
struct RivalOf {
  std::int64_t rival_id = 0;
  std::int64_t since = 0;
  double heat = 0.0;
};

// The program's rivalries, hottest first, equal heats by pair.
std::vector<RivalOf> load_rivals(db::Connection& connection, std::int64_t program_id);

// The largest heat of any rivalry; 0 without rivalries.
double max_rivalry_heat(db::Connection& connection);

// Writers inside the caller's transaction.
// Upserts the listed pairs' current totals, in list order.
void write_rivalry_heat(db::Transaction& transaction, const engine::history::Running& running,
                        const std::vector<engine::history::ProgramPair>& pairs);
// Makes rivalries hold exactly the picks: others deleted, new ones since `year`, continuing
// ones keep their since and take the new heat.
void write_rivalries(db::Transaction& transaction, std::int64_t year,
                     const std::vector<engine::history::PairHeat>& picks);

}  // namespace app::history
