#pragma once
// The award and record-book suites' save, opened in a context's session: four conferences
// (two tiered, two not) with one coloured program each, the game row in kAwardsYear.
#include <cstdint>
#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::test {

inline constexpr std::int64_t kAwardsYear = 2028;

struct AwardsLeague {
  // Conferences 1 "Lake" (tier 2), 2 "Atlantic" (tier 1), 3 "Zephyr", 4 "Bayou" (untiered);
  // programs 1..4 in conferences 1..4 ("School 1" ... "School 4").
  explicit AwardsLeague(std::optional<std::int64_t> user_program = 1,
                        std::int64_t year = kAwardsYear);

  // A rostered player "First{id} Last{id}" of Town{id}, ST.
  AwardsLeague& player(league::Id id, league::Id program, const std::string& position,
                       std::int64_t hs_class = 2025);

  // The reply of a command that must succeed, or of one that must fail (its error text).
  Json ok(const std::string& command, const Json& args = Json::object());
  std::string error(const std::string& command, const Json& args = Json::object());

  ScopedDataDir data_dir;  // failures are logged there
  AppContext context;
  db::Connection& db;
  LeagueBuilder builder;
};

}  // namespace app::test
