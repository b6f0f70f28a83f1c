/*
 * Checks what the end of a season does to boosters: enthusiasm moves with the record, the finish
 * and the wish, some boosters leave, met wishes are replaced, and new boosters or former stars
 * join. Whether someone leaves or joins depends on the seed, so many tests loop over seeds, assert
 * the fixed rules in each run and count the random outcomes to be sure they occurred at least
 * once. The last test pins one seeded result row by row and shows that a failure rolls back.
 */
#include "app/budget/booster_season_step.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/error.hpp"
#include "engine/finance/booster_goal.hpp"
#include "tests/app/budget/budget_save.hpp"
#include "tests/app/budget/money_snapshot.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::budget {
namespace {

using test::kYear;
using namespace test::league;
using engine::history::ScopeCandidates;

// The candidates are the former stars who may become boosters, listed by scope. The list is empty
// by default, and only the alumni test passes one.
void close_season(db::Connection& connection, std::int64_t seed,
                  const ScopeCandidates& candidates = {}) {
  db::Transaction transaction(connection);
  booster_season_step(
      transaction, {.seed = seed, .year = kYear, .phase = engine::Phase::Postseason}, candidates);
  transaction.commit();
}

// A null program_id means the booster has left. prior_enthusiasm stays null until a season has
// been closed for him, and met_wish and met_year stay null until a wish comes true.
struct BoosterState {
  std::optional<std::int64_t> program_id;
  std::int64_t enthusiasm;
  std::optional<std::int64_t> prior_enthusiasm;
  std::string wish;
  std::optional<std::string> met_wish;
  std::optional<std::int64_t> met_year;
};

BoosterState booster(db::Connection& connection, Id id) {
  // A missing id makes rows.at(0) throw, so a test can't go on with made-up values.
  const auto rows =
      test::rows_of<std::optional<std::int64_t>, std::int64_t, std::optional<std::int64_t>,
                    std::string, std::optional<std::string>, std::optional<std::int64_t>>(
          connection,
          "SELECT program_id, enthusiasm, prior_enthusiasm, wish, met_wish, met_year FROM "
          "boosters WHERE id = ?1",
          id);
  const auto& [program, enthusiasm, prior, wish, met, met_year] = rows.at(0);
  return {program, enthusiasm, prior, wish, met, met_year};
}

// Takes the first column of the first row, so the query must yield a single integer, as COUNT(*)
// does.
std::int64_t count(db::Connection& connection, const char* sql) {
  return std::get<0>(test::rows_of<std::int64_t>(connection, sql).at(0));
}

TEST(BoosterSeasonStep, EnthusiasmFollowsRecordFinishAndWish) {
  std::int64_t stayed = 0;
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection)
        .add(Season{
            .program_id = 1, .year = kYear, .w = 40, .l = 10, .conf_rank = 2, .finish = "super"})
        .add(Season{.program_id = 2, .year = kYear, .w = 30, .l = 20, .conf_rank = 2})
        .add(Booster{.id = 1, .program_id = 1, .enthusiasm = 50, .wish = "postseason"})
        .add(Booster{.id = 2, .program_id = 2, .enthusiasm = 50, .wish = "postseason"})
        .add(Booster{.id = 3, .program_id = 2, .enthusiasm = 50, .wish = "no such wish"});
    close_season(connection, seed);

    const BoosterState met = booster(connection, 1);
    // A met wish is worth 15, as the pinned rows of the last test show, which leaves 16 of the 31
    // gained for the 40-10 record and the super finish.
    EXPECT_EQ(met.enthusiasm, 81);
    EXPECT_EQ(met.prior_enthusiasm, 50);
    // The met wish is checked only for a booster who stayed. The enthusiasm above holds either
    // way, because it is written for leavers too.
    if (met.program_id) {
      ++stayed;
      EXPECT_EQ(met.met_wish, "postseason");
      EXPECT_EQ(met.met_year, kYear);
      EXPECT_TRUE(engine::finance::parse_goal(met.wish)) << "a new wish is drawn: " << met.wish;
    }

    const BoosterState missed = booster(connection, 2);
    // The 30-20 record gives +3 and the missed wish -4, so 50 becomes 49. An unmet wish is kept
    // for the next year.
    EXPECT_EQ(missed.enthusiasm, 49);
    EXPECT_EQ(missed.met_wish, std::nullopt);
    EXPECT_EQ(missed.wish, "postseason");

    const BoosterState unparsed = booster(connection, 3);
    EXPECT_EQ(unparsed.enthusiasm, 49) << "a wish that does not read counts as the postseason";
    if (unparsed.program_id) {
      EXPECT_EQ(unparsed.wish, "postseason") << "stored back as the wish it counted as";
    }
  }
  // Without this the checks inside the branch could be skipped for all ten seeds and the test
  // would still pass.
  EXPECT_GT(stayed, 0);
}

TEST(BoosterSeasonStep, ALostSeasonWithoutGamesAndLeavers) {
  // Over many seeds: a 0-0 season moves enthusiasm 50 by -15 - 4, and whoever leaves keeps it.
  std::int64_t left = 0;
  for (std::int64_t seed = 1; seed <= 30; ++seed) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection)
        .add(Season{.program_id = 1, .year = kYear, .w = 0, .l = 0, .conf_rank = 3})
        .add(Booster{.id = 1, .program_id = 1, .enthusiasm = 50, .wish = "wins:10"});
    close_season(connection, seed);
    const BoosterState b = booster(connection, 1);
    EXPECT_EQ(b.enthusiasm, 31);
    EXPECT_EQ(b.prior_enthusiasm, 50);
    // A leaver's row is not deleted. It loses its program, while left_program and left_year record
    // where he was and when he went.
    if (!b.program_id) {
      ++left;
      EXPECT_EQ(count(connection,
                      "SELECT COUNT(*) FROM boosters WHERE id = 1 AND left_program = 1 "
                      "AND left_year = 2030"),
                1);
    }
  }
  EXPECT_GT(left, 0) << "some seed lets him go";
  // Leaving has to stay a matter of chance: someone goes in some run, but not in all thirty.
  EXPECT_LT(left, 30);
}

TEST(BoosterSeasonStep, NobodyJoinsAProgramAtItsCap) {
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    auto connection = test::make_budget_save();
    // Prestige 100 puts the cap at 14, the number the assertion below relies on.
    connection.exec("UPDATE programs SET prestige = 100 WHERE id = 1");
    test::LeagueBuilder builder(connection);
    builder.add(Season{.program_id = 1, .year = kYear, .w = 45, .l = 5, .finish = "champion"});
    // Twenty boosters at enthusiasm 90 start well above the cap, so a few may leave and the
    // program is still full.
    for (Id id = 1; id <= 20; ++id)
      builder.add(Booster{.id = id, .program_id = 1, .enthusiasm = 90, .wish = "postseason"});
    close_season(connection, seed);
    // Stops the test if fewer than 14 remain, since newcomers would then be allowed and the next
    // check would prove nothing.
    ASSERT_GE(count(connection, "SELECT COUNT(*) FROM boosters WHERE program_id = 1"), 14)
        << "enough stay for the cap of 14";
    EXPECT_EQ(count(connection, "SELECT COUNT(*) FROM boosters WHERE joined_year = 2031"), 0);
  }
}

// Program 1 starts with a season and no boosters, program 2 with a booster and no season.
// Newcomers are recognised by joined_year 2031, the year after the season being closed.
TEST(BoosterSeasonStep, ProgramsBelowTheCapMayGainBoostersButOnlyWithASeason) {
  std::int64_t joined = 0;
  for (std::int64_t seed = 1; seed <= 10; ++seed) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder(connection)
        .add(Season{.program_id = 1, .year = kYear, .finish = "regional"})
        .add(Booster{.id = 1, .program_id = 2, .enthusiasm = 50, .wish = "postseason"});
    close_season(connection, seed);
    const std::int64_t added = count(
        connection, "SELECT COUNT(*) FROM boosters WHERE program_id = 1 AND joined_year = 2031");
    EXPECT_LE(added, 2);
    joined += added;
    // Program 2 has no season row: its booster is untouched and nobody joins it.
    const BoosterState untouched = booster(connection, 1);
    // The null prior_enthusiasm is the telling part: a booster who was processed but happened to
    // end at 50 would have 50 there.
    EXPECT_EQ(std::tie(untouched.program_id, untouched.enthusiasm, untouched.prior_enthusiasm),
              std::make_tuple(std::optional<std::int64_t>{2}, std::int64_t{50},
                              std::optional<std::int64_t>{}));
    EXPECT_EQ(count(connection, "SELECT COUNT(*) FROM boosters WHERE program_id = 2"), 1);
  }
  EXPECT_GT(joined, 0);
}

// A former star of both programs 1 and 2, whose last season was `last`.
db::Connection alumni_save(std::int64_t last, ScopeCandidates& candidates) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder builder(connection);
  builder.add(Player{.id = 500, .status = "departed", .hs_class = last - 4});
  // He gets two seasons and a candidate entry at both programs, so each program could claim him.
  // The entry's years and season count match the rows in the save.
  for (Id program : {1, 2}) {
    builder.add(Season{.program_id = program, .year = kYear, .finish = "regional"});
    builder.add(PlayerSeason{.player_id = 500, .year = last - 1, .program_id = program});
    builder.add(PlayerSeason{.player_id = 500, .year = last, .program_id = program});
    engine::history::RushmoreCandidate star;
    star.player_id = 500;
    star.war = 9.0;
    star.seasons = 2;
    star.score = 1.0;
    star.first = last - 1;
    star.last = last;
    star.program_id = program;
    // Each program has its own list, and the same player stands in both. Nothing in this data
    // keeps him from being taken twice, so the step has to.
    candidates[engine::history::Scope::program(program)] = {star};
  }
  return connection;
}

// With kYear at 2030, a last season in 2025 is long enough ago and one in 2026 is not. Both saves
// run with the same seed, so the year of his last season is what differs between them.
TEST(BoosterSeasonStep, AFormerStarBoostsOneProgramOnlyOnceRetiredFiveYears) {
  std::int64_t alumni = 0;
  for (std::int64_t seed = 1; seed <= 40; ++seed) {
    ScopeCandidates candidates;
    auto connection = alumni_save(kYear - 5, candidates);
    close_season(connection, seed, candidates);
    const std::int64_t rows =
        count(connection, "SELECT COUNT(*) FROM boosters WHERE player_id = 500");
    // At most one row over both programs: once one has taken him, the other may not.
    EXPECT_LE(rows, 1) << "seed " << seed;
    alumni += rows;

    ScopeCandidates recent;
    auto too_soon = alumni_save(kYear - 4, recent);
    close_season(too_soon, seed, recent);
    EXPECT_EQ(count(too_soon, "SELECT COUNT(*) FROM boosters WHERE player_id = 500"), 0);
  }
  EXPECT_GT(alumni, 0) << "some seed turns him into a booster";
}

TEST(BoosterSeasonStep, ASeededCloseGivesTheSameRowsAndAFailureLeavesNone) {
  using Row = std::tuple<std::int64_t, std::optional<std::int64_t>, std::int64_t, std::string,
                         std::optional<std::string>, std::int64_t>;
  std::vector<Row> pinned;
  // Each run builds its own save and overwrites pinned through the captured reference. The pinned
  // rows must therefore be compared before the run with seed 10 replaces them.
  auto run = [&pinned](std::int64_t seed) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder builder(connection);
    builder.add(Season{.program_id = 1, .year = kYear, .finish = "cws"})
        .add(Season{.program_id = 2, .year = kYear, .w = 10, .l = 40});
    // Odd ids belong to program 2 and even ids to program 1. Ids 3 and 6 wish for the series, and
    // only program 1 reached it, so one of these wishes is met and the other missed.
    for (Id id = 1; id <= 6; ++id)
      builder.add(Booster{.id = id,
                          .program_id = 1 + id % 2,
                          .enthusiasm = id * 15,
                          .wish = id % 3 == 0 ? "cws" : "conference_title"});
    close_season(connection, seed);
    pinned = test::rows_of<std::int64_t, std::optional<std::int64_t>, std::int64_t, std::string,
                           std::optional<std::string>, std::int64_t>(
        connection,
        "SELECT id, program_id, enthusiasm, wish, met_wish, joined_year FROM boosters ORDER BY id");
    return test::money_snapshot(connection);
  };
  EXPECT_EQ(run(9), run(9));
  // Program 1 went 30-20 to the series (+3, +12), program 2 went 10-40 (-9); both won their
  // conference. The met wishes are redrawn and each program gains one booster.
  EXPECT_EQ(pinned, (std::vector<Row>{{1, 2, 21, "wins:38", "conference_title", 2027},
                                      {2, 1, 60, "conference_title", "conference_title", 2027},
                                      {3, 2, 32, "cws", std::nullopt, 2027},
                                      {4, 1, 90, "wins:40", "conference_title", 2027},
                                      {5, 2, 81, "postseason", "conference_title", 2027},
                                      {6, 1, 100, "conference_title", "cws", 2027},
                                      {7, 1, 53, "conference_title", std::nullopt, 2031},
                                      {8, 2, 45, "postseason", std::nullopt, 2031}}));
  EXPECT_NE(run(9), run(10)) << "the draws follow the seed";

  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add(Season{.program_id = 1, .year = kYear, .finish = "cws"})
      .add(Season{.program_id = 2, .year = kYear})
      .add(Booster{.id = 1, .program_id = 1})
      .add(Booster{.id = 2, .program_id = 2});
  // The trigger makes the update of booster 2 fail in the middle of the step. It fires on updates
  // alone, so the rows inserted above are not affected.
  connection.exec(
      "CREATE TRIGGER refuse BEFORE UPDATE ON boosters WHEN OLD.id = 2 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string before = test::money_snapshot(connection);
  {
    db::Transaction transaction(connection);
    EXPECT_THROW(booster_season_step(transaction, {.seed = 1, .year = kYear}, {}), AppError);
  }
  // Compared after the block, once the uncommitted transaction has been rolled back. Any change
  // already made to other rows must be gone as well.
  EXPECT_EQ(test::money_snapshot(connection), before);
}

}  // namespace
}  // namespace app::budget
