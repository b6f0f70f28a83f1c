#pragma once
// An in-memory save for the career and league-move suites: the game row in kYear with whatever
// phase and player's program a test names, and only the rows a test adds.
#include <cstdint>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/db/connection.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "app/save/game_row_store.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::test {

inline constexpr std::int64_t kCareerYear = 2030;

inline db::Connection make_career_save(const std::string& phase = "postseason_wrap",
                                       std::optional<std::int64_t> user_program = std::nullopt,
                                       std::int64_t seed = 42) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  LeagueBuilder(connection)
      .add(league::GameRow{
          .seed = seed, .year = kCareerYear, .phase = phase, .user_program_id = user_program});
  return connection;
}

// Runs `step` inside one committed transaction, as advance does.
template <class Step>
void run_step(db::Connection& connection, Step&& step) {
  db::Transaction transaction(connection);
  step(transaction);
  transaction.commit();
}

inline std::int64_t count_rows(db::Connection& connection, const char* sql) {
  return std::get<0>(rows_of<std::int64_t>(connection, sql).at(0));
}

// Opens the save in the context's session and returns its connection there.
inline db::Connection& open_in(AppContext& context, db::Connection connection) {
  std::lock_guard lock(context.session.mutex);
  context.session.open.emplace("career", std::move(connection));
  return context.session.open->connection;
}

}  // namespace app::test
