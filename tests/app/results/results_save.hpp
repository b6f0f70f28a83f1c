#pragma once
// A small in-memory save for the results commands: the game row of 2027 and whatever
// conferences, programs and games a test adds, reached through the command layer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/app_context.hpp"
#include "app/db/open_save_db.hpp"
#include "app/dispatch/invoke.hpp"
#include "engine/join_text.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"
#include "tests/support/league_builder.hpp"
#include "tests/support/numbered_conference.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::test {

class ResultsSave : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Connection connection = db::open_memory_save();
    db::apply_migrations(connection);
    context.session.open.emplace("save-1", std::move(connection));
  }

  db::Connection& db() { return context.session.open->connection; }
  LeagueBuilder build() { return LeagueBuilder(db()); }

  // Conference `conference` with `size` programs, ids conference x 100 + 1 upward.
  void add_conference(league::Id conference, int size) {
    LeagueBuilder builder = build();
    builder.add(league::numbered_conference(conference));
    for (int i = 1; i <= size; ++i) {
      const league::Id id = conference * 100 + i;
      builder.add(league::Program{.id = id,
                                  .conference_id = conference,
                                  .school = engine::join_text("School ", std::to_string(id))});
    }
  }

  void set_game_row(const std::string& phase = "regular_season",
                    std::optional<league::Id> user_program = std::nullopt) {
    build().add(league::GameRow{.phase = phase, .user_program_id = user_program});
  }

  void set_rules(const std::string& json) {
    auto statement = db().prepare("UPDATE game SET rules = ?1");
    statement.bind(1, json);
    statement.step();
  }

  // A game of 2027; played when both runs are given.
  void add_game(league::Id id, std::int64_t day, league::Id home, league::Id away,
                std::optional<std::int64_t> home_runs = {},
                std::optional<std::int64_t> away_runs = {}, bool conference = false,
                const std::string& stage = "regular") {
    build().add(league::Game{.id = id,
                             .day = day,
                             .stage = stage,
                             .home_id = home,
                             .away_id = away,
                             .home_runs = home_runs,
                             .away_runs = away_runs,
                             .conference = conference});
  }

  // Rostered players for `program`: hitters program x 100 + 1..13 at the fill positions and the
  // bench, pitchers program x 100 + 51..56 (four SP, two RP), every rating `tenths`.
  void add_roster(league::Id program, std::int64_t tenths = 500) {
    const char* bench[] = {"C", "SS", "CF", "1B"};
    LeagueBuilder builder = build();
    for (std::int64_t i = 0; i < 13; ++i)
      builder.add(lineup::testing::rated_player(
          program * 100 + 1 + i, program, i < 9 ? lineup::testing::kFillCodes[i] : bench[i - 9],
          "R", tenths, "rostered"));
    for (std::int64_t i = 0; i < 6; ++i)
      builder.add(lineup::testing::rated_player(program * 100 + 51 + i, program,
                                                i < 4 ? "SP" : "RP", "L", tenths, "rostered"));
  }

  Json call(const char* command, const Json& args = Json::object()) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.value;
  }

  std::string refusal(const char* command, const Json& args = Json::object()) {
    const auto reply = dispatch::invoke(context, command, args);
    EXPECT_FALSE(reply.ok) << command << " answered " << reply.value.dump();
    return reply.error;
  }

  ScopedDataDir data_dir;
  AppContext context;
};

}  // namespace app::test
