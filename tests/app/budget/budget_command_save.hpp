#pragma once
// The money suites' save opened in a session, for tests through the command layer: programs 1
// (the player's, unless a test says otherwise) and 2 in kYear, in the phase a test names.
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::test {

inline db::Connection& open_budget_save(AppContext& context,
                                        const std::string& phase = "program_investment",
                                        std::optional<std::int64_t> user_program = 1) {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  LeagueBuilder builder(connection);
  add_two_programs(builder);
  builder.add(league::GameRow{.year = kYear, .phase = phase, .user_program_id = user_program});
  std::lock_guard lock(context.session.mutex);
  context.session.open.emplace("budget", std::move(connection));
  return context.session.open->connection;
}

}  // namespace app::test
