/*
 * Builds the small league the statistics tests start from and adds rostered players and finished
 * games to it. The schema has to exist before any row, so the constructor migrates first, then
 * adds the programs and the game row. The adders return the league itself, so calls can be
 * chained.
 */
#include "tests/app/stats/stats_league.hpp"

#include "app/db/open_save_db.hpp"
#include "engine/join_text.hpp"

namespace app::test {

StatsLeague::StatsLeague() : db(db::Connection::open_memory()), builder(db) {
  db::apply_migrations(db);
  add_four_programs(builder);
  builder.add(league::GameRow{.year = kStatsYear});
}

StatsLeague& StatsLeague::player(league::Id id, league::Id program, const std::string& position,
                                 std::int64_t hs_class) {
  builder.add(league::Player{.id = id,
                             .program_id = program,
                             .first_name = engine::join_text("P", std::to_string(id)),
                             .last_name = engine::join_text("L", std::to_string(id)),
                             .position = position,
                             .hs_class = hs_class});
  return *this;
}

// The home side wins 3-2 in each game added here, whichever stage or year is given.
StatsLeague& StatsLeague::game(league::Id id, league::Id home, league::Id away, std::int64_t year,
                               const std::string& stage) {
  builder.add(league::Game{.id = id,
                           .year = year,
                           .stage = stage,
                           .home_id = home,
                           .away_id = away,
                           .home_runs = 3,
                           .away_runs = 2});
  return *this;
}

}  // namespace app::test
