#pragma once
// A small league (eight programs, two conferences, a field of 8) created and played through the
// commands, phase by phase, as the interface drives a year.
#include <gtest/gtest.h>

#include <string>

#include "app/app_context.hpp"
#include "app/dispatch/invoke.hpp"
#include "engine/universe/universe_json.hpp"
#include "tests/support/choose_program_args.hpp"
#include "tests/support/scoped_data_dir.hpp"
#include "tests/support/table_text.hpp"
#include "tests/support/test_universe.hpp"

namespace app::test {

class PlayedYear : public ::testing::Test {
 protected:
  void SetUp() override {
    context.seed_source = [] { return std::uint64_t{0x7ea2}; };
    ok("create_save", {{"name", "Year"},
                       {"universe", engine::universe::universe_json(test_universe(8, 2))},
                       {"rules", {{"field", 8}}}});
    player = ok("list_programs")[0]["id"].get<std::int64_t>();
    ok("choose_program", choose_program_args(player));
  }

  Json ok(const char* command, const Json& args = Json::object()) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }
  std::string error_of(const char* command) {
    return dispatch::invoke(context, command, Json::object()).error;
  }
  db::Connection& connection() { return context.session.open->connection; }
  std::int64_t count(const std::string& sql) { return connection().query_int(sql); }
  std::string phase() { return table_text(connection(), "SELECT phase, year FROM game"); }

  // Plays or resolves whatever holds the phase, then advances once.
  void next_phase() {
    const std::string now = phase();
    if (now.starts_with("regular_season") || now.starts_with("postseason|"))
      ok("sim", {{"scope", "phase"}});
    if (now.starts_with("recruiting")) {
      while (count("SELECT recruiting_week FROM game") < 5) ok("end_recruiting_week");
      ok("finish_signing");
    }
    ok("advance");
  }

  // Advances until the game row reads `target` ("phase|year").
  void play_until(const std::string& target) {
    for (int guard = 0; guard < 20 && phase() != target + "\n"; ++guard) next_phase();
    ASSERT_EQ(phase(), target + "\n");
  }

  ScopedDataDir data;
  AppContext context;
  std::int64_t player = 0;
};

}  // namespace app::test
