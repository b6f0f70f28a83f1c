#pragma once
// An in-memory save for the money suites: the game row in kYear, and programs 1 (Alder, TX,
// prestige 50) and 2 (Birch, ID) of one conference, with whatever rows a test adds.
#include <cstdint>

#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "tests/support/fixture_saves.hpp"
#include "tests/support/league_builder.hpp"

namespace app::test {

inline constexpr std::int64_t kYear = 2030;

inline db::Connection make_budget_save() {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  LeagueBuilder builder(connection);
  add_two_programs(builder);
  builder.add(league::GameRow{.year = kYear, .phase = "program_investment"});
  return connection;
}

inline void set_reserves(db::Connection& connection, std::int64_t program_id,
                         std::int64_t reserves) {
  auto update = connection.prepare("UPDATE programs SET reserves = ?2 WHERE id = ?1");
  update.bind_all(program_id, reserves);
  update.run();
}

}  // namespace app::test
