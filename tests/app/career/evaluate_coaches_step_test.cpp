/*
 * Runs the yearly grading of head coaches on small saves and checks what it leaves behind:
 * evaluations, points, firings, retirements, job offers and conference invitations. league()
 * supplies programs with bare season rows, a test adds the coaches and adjusts prestige, finish or
 * rank, evaluate() runs the step in a transaction, and evaluation() or query() reads the result.
 * league() creates no coaches, so a test that adds none has nobody to grade. Many expected figures
 * are worked out from the defaults in those season rows, so changing the defaults shifts them.
 */
#include "app/career/evaluate_coaches_step.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/save/rules_store.hpp"
#include "engine/rng.hpp"
#include "tests/app/career/career_save.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// Recruiting is optional because the column can be NULL, which has to stay distinct from a
// recruiting part of 0.
struct Stored {
  double expectation = 0, score = 0, grade = 0;
  std::optional<double> recruiting;
  std::int64_t security = 0, seasons = 0, points = 0;
  std::string outcome;
  std::int64_t program_id = 0;
};

// Empty when the coach has no row for kCareerYear, which is how the tests show that he was not
// graded. The column indexes follow the order of the SELECT list.
std::optional<Stored> evaluation(db::Connection& connection, Id coach) {
  auto statement = connection.prepare(
      "SELECT expectation, score, grade, recruiting, security, seasons, points, outcome, "
      "program_id FROM evaluations WHERE coach_id = ?1 AND year = ?2");
  statement.bind_all(coach, kCareerYear);
  if (!statement.step()) return std::nullopt;
  Stored row{statement.column_double(0), statement.column_double(1), statement.column_double(2)};
  if (!statement.is_null(3)) row.recruiting = statement.column_double(3);
  row.security = statement.column_int(4);
  row.seasons = statement.column_int(5);
  row.points = statement.column_int(6);
  row.outcome = statement.column_text(7);
  row.program_id = statement.column_int(8);
  return row;
}

// Programs 1..count in conference 1, prestige 50, each with a season row of kCareerYear (no RPI
// rank, no finish, second place) unless a test removes it; the player coaches program `user`.
db::Connection league(int count, std::optional<Id> user = 1, std::int64_t seed = 42) {
  auto connection = test::make_career_save("postseason", user, seed);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{.id = 1});
  for (Id id = 1; id <= count; ++id) {
    builder.add(Program{.id = id, .prestige = 50});
    builder.add(Season{.program_id = id, .year = kCareerYear, .conf_rank = 2});
  }
  return connection;
}

void evaluate(db::Connection& connection) {
  const save::GameRow game = save::load_game_row(connection);
  test::run_step(connection, [&](db::Transaction& t) { evaluate_coaches(t, game); });
}

// Not limited to counts: the tests also use it to read one integer column or a computed number
// from a single row.
std::int64_t query(db::Connection& connection, const std::string& sql) {
  return test::count_rows(connection, sql.c_str());
}

TEST(EvaluateCoaches, GradesEveryHeadCoachWhoseProgramPlayed) {
  auto connection = league(4);
  test::LeagueBuilder builder(connection);
  // 1, the player's: graded 0 (no poll: expectation = prestige before 39; no RPI rank: score 15
  // + the champion's 24), hired this season.
  connection.exec(
      "UPDATE seasons SET prestige_before = 39, finish = 'champion' WHERE program_id = 1");
  // 2: polled first, RPI first; prestige before 50 below his hire prestige 70: prior 60. Hired
  // 2027 with three earlier grades and a title in 2028 (the 2026 one came before him).
  builder.add(PreseasonRank{.year = kCareerYear, .program_id = 2, .rank = 1});
  connection.exec("UPDATE seasons SET rpi_rank = 1 WHERE program_id = 2");
  builder.add({Season{.program_id = 2, .year = 2026, .finish = "champion"},
               Season{.program_id = 2, .year = 2028, .finish = "champion"}});
  // The 2026 grade of 99 predates his hiring in 2027 and must be ignored. Counting it would make
  // his seasons 5 instead of 4.
  builder.add({Evaluation{.coach_id = 2, .year = 2026, .program_id = 2, .grade = 99},
               Evaluation{.coach_id = 2, .year = 2027, .program_id = 2, .grade = -10},
               Evaluation{.coach_id = 2, .year = 2028, .program_id = 2, .grade = 20},
               Evaluation{.coach_id = 2, .year = 2029, .program_id = 2, .grade = 4}});
  // Program 3 has both an assistant and a head coach, so its one season row must lead to an
  // evaluation for coach 5 and none for coach 3.
  builder.add(
      {Coach{.id = 1, .program_id = 1, .hire_prestige = 39, .hired_year = kCareerYear},
       Coach{.id = 2, .program_id = 2, .hire_prestige = 70, .hired_year = 2027, .debut = 2027},
       Coach{.id = 3, .program_id = 3, .role = "assistant"},
       Coach{.id = 4, .program_id = 4, .hired_year = 2029, .debut = 2029},
       Coach{.id = 5, .program_id = 3, .retired = false, .hired_year = 2029}});
  connection.exec("DELETE FROM seasons WHERE program_id = 4 AND year = 2030");
  evaluate(connection);

  const Stored user = evaluation(connection, 1).value();
  EXPECT_DOUBLE_EQ(user.expectation, 39);
  EXPECT_DOUBLE_EQ(user.score, 39);
  EXPECT_DOUBLE_EQ(user.grade, 0);
  EXPECT_EQ(user.recruiting, std::nullopt);
  EXPECT_EQ(user.security, 60) << "one grade: 50 + grade + 10 for this season's title";
  EXPECT_EQ(user.seasons, 1);
  EXPECT_EQ(user.points, 8) << "a grade of 0 pays 8";
  EXPECT_EQ(user.outcome, "kept");
  EXPECT_EQ(query(connection, "SELECT points FROM coaches WHERE id = 1"), 8);

  const Stored other = evaluation(connection, 2).value();
  // First place in the poll stands for 99 and is averaged with the prior of 60, itself the mean of
  // 50 and 70. That gives 79.5, and a score of 90 leaves a grade of 10.5.
  EXPECT_DOUBLE_EQ(other.expectation, (99 + 60) / 2.0);
  EXPECT_DOUBLE_EQ(other.score, 90);
  // The newest grade weighs most in the security. The weighted sum is 42 + 12 + 40 - 10 = 84, then
  // 84 / 10 * 2.5 = 21, and 50 plus 10 for the 2028 title bring it to 81.
  EXPECT_DOUBLE_EQ(other.grade, 10.5);
  // round(10 + 2.5 (4 * 10.5 + 3 * 4 + 2 * 20 - 10) / 10 + 50) = 81: four grades at most.
  EXPECT_EQ(other.security, 81);
  EXPECT_EQ(other.seasons, 4);
  EXPECT_EQ(other.points, 0) << "computer coaches earn none";
  EXPECT_EQ(query(connection, "SELECT points FROM coaches WHERE id = 2"), 0);

  EXPECT_FALSE(evaluation(connection, 3)) << "an assistant is not evaluated";
  EXPECT_FALSE(evaluation(connection, 4)) << "no season row, no evaluation";
  EXPECT_TRUE(evaluation(connection, 5));
}

TEST(EvaluateCoaches, RecruitingPartAgainstThePrestigeOrder) {
  auto connection = league(4);
  test::LeagueBuilder builder(connection);
  // Prestige before 80, 70, 60, 50 for programs 1-4: expected class ranks 1-4. Program 3 signed
  // the only ranked class of 2029 (rank 1); the rest rank by id: 1 -> 2, 2 -> 3, 4 -> 4.
  // Program 3's 4 log2(3) is clamped to 6.
  for (Id id = 1; id <= 4; ++id) {
    auto update =
        connection.prepare("UPDATE seasons SET prestige_before = ?2 WHERE program_id = ?1");
    update.bind_all(id, 90 - 10 * id).run();
    // Coach 4 is the only newcomer. The class being judged was signed the year before he arrived,
    // so he gets no recruiting part.
    builder.add(Coach{.id = id, .program_id = id, .hired_year = id == 4 ? kCareerYear : 2028});
  }
  builder.add(Player{.id = 100, .program_id = 3, .status = "rostered", .national_rank = 1});
  // The commitment is dated 2029 although the season graded is 2030: the class judged is that of
  // the previous year.
  builder.add(Commitment{.recruit_id = 100, .program_id = 3, .year = kCareerYear - 1});
  evaluate(connection);
  // The part is 4 log2(expected / actual), positive when the class beats its expected rank. Rank 1
  // against an expected 3 gives about 6.34, above the cap of 6.
  EXPECT_DOUBLE_EQ(evaluation(connection, 3)->recruiting.value(), 6);
  // Rank 3 against an expected 2 falls short and costs about 2.34.
  EXPECT_DOUBLE_EQ(evaluation(connection, 2)->recruiting.value(), 4 * std::log2(2 / 3.0));
  EXPECT_DOUBLE_EQ(evaluation(connection, 1)->recruiting.value(), -4);
  // Packs both ranks into one number: class rank 2 and expected rank 1 read as 2 * 10 + 1 = 21.
  EXPECT_EQ(query(connection,
                  "SELECT class_rank * 10 + expected_class_rank FROM evaluations "
                  "WHERE coach_id = 1"),
            21);
  EXPECT_EQ(evaluation(connection, 4)->recruiting, std::nullopt) << "hired this season";
}

TEST(EvaluateCoaches, ComputerCoachesFiredInTheirThirdSeasonJoinTheMarket) {
  auto connection = league(3, std::nullopt);
  // Prestige before 99 with no RPI rank: grade 15 - 99, security 0.
  connection.exec("UPDATE seasons SET prestige_before = 99");
  // Hire prestige equal to the prestige before the season keeps the prior at 99. Both coaches get
  // the same grade of -84, and only the year of hiring separates them.
  test::LeagueBuilder(connection)
      .add({Coach{.id = 1, .program_id = 1, .hire_prestige = 99, .hired_year = 2029},
            Coach{.id = 2, .program_id = 2, .hire_prestige = 99, .hired_year = 2028}});
  evaluate(connection);
  EXPECT_EQ(evaluation(connection, 1)->outcome, "kept") << "second season";
  EXPECT_EQ(evaluation(connection, 2)->outcome, "fired") << "third season";
  // A fired computer coach keeps his row and becomes an assistant without a program. His hiring
  // year and hire prestige are cleared, and he is not marked as retired.
  EXPECT_EQ(query(connection,
                  "SELECT COUNT(*) FROM coaches WHERE id = 2 AND program_id IS NULL "
                  "AND role = 'assistant' AND hired_year IS NULL AND "
                  "hire_prestige IS NULL AND retired = 0"),
            1);
  EXPECT_EQ(query(connection, "SELECT COUNT(*) FROM job_offers"), 0) << "no player, no offers";
}

TEST(EvaluateCoaches, RetirementDrawIsEachCoachsOwnStream) {
  // Coach 2 debuted 1972 (chance 0.5) and is kept or retired by his own first draw alone.
  for (std::int64_t seed = 1; seed <= 24; ++seed) {
    std::optional<std::string> outcome_alone;
    for (const bool crowded : {false, true}) {
      auto connection = league(4, std::nullopt, seed);
      test::LeagueBuilder builder(connection);
      // Hired in 2029, he is in his second season, too early for a computer coach to be fired, so
      // retirement is the only way he can leave.
      builder.add(Coach{.id = 2, .program_id = 2, .hired_year = 2029, .debut = 1972});
      // The neighbours have a lower and a higher id and the same debut year. With one stream
      // shared by all, the draw for coach 1 would shift the one for coach 2.
      if (crowded)
        builder.add(
            {Coach{.id = 1, .program_id = 1, .hired_year = 2029, .debut = 1972},
             Coach{.id = 3, .program_id = 3, .hired_year = 2029, .debut = 1972, .original = true}});
      evaluate(connection);
      // Repeats the draw outside the step. The seed, the constant and the pair of year and coach
      // must be the ones the step uses, or the expected outcomes no longer match.
      engine::Rng rng = engine::derive_stream(static_cast<std::uint64_t>(seed), 0x4e714e00,
                                              {static_cast<std::uint64_t>(kCareerYear), 2});
      const std::string expected = engine::rng_uniform(rng) < 0.5 ? "retired" : "kept";
      EXPECT_EQ(evaluation(connection, 2)->outcome, expected) << seed;
      if (expected == "retired") {
        // Retirement clears the program but leaves the role as head, whereas a firing turns the
        // coach into an assistant.
        EXPECT_EQ(query(connection,
                        "SELECT COUNT(*) FROM coaches WHERE id = 2 AND "
                        "program_id IS NULL AND retired = 1 AND role = 'head'"),
                  1);
      }
    }
  }
}

TEST(EvaluateCoaches, FiredPlayersCoachGetsOffersOrHisFiringWithdrawn) {
  const struct {
    const char* label;
    bool vacancy;
    bool firing_rule;
    const char* outcome;
    std::int64_t offers;
    std::int64_t invites;
  } cases[] = {
      {"a vacancy somewhere: fired, the fallback offer, no invites", true, true, "fired", 1, 0},
      {"no vacancy anywhere: kept, invites", false, true, "kept", 0, 1},
      {"firing off: kept; the vacancy is out of reach", true, false, "kept", 0, 1},
  };
  for (const auto& c : cases) {
    auto connection = league(4);
    test::LeagueBuilder builder(connection);
    // The player's program 1 (prestige 99, with program 2 of 20) won its conference but fell
    // far short in its fourth season; conference 2 (programs 3 and 4) is stronger on average.
    builder.add(Conference{.id = 2});
    // Conference 1 averages (99 + 20) / 2 = 59.5. Conference 2 averages 60 with both members at
    // 60, or 75 once program 4 is raised to 90, so it is the stronger one in all three cases.
    connection.exec(
        "UPDATE programs SET prestige = 99 WHERE id = 1; UPDATE programs SET prestige = 20 "
        "WHERE id = 2; UPDATE programs SET prestige = 60, conference_id = 2 WHERE id IN (3, 4); "
        "UPDATE seasons SET prestige_before = 99, conf_rank = 1 WHERE program_id = 1");
    // The computer coaches are in their second season, so none of them can be fired and open a
    // post in the case that needs no vacancy anywhere.
    builder.add({Coach{.id = 1, .program_id = 1, .hired_year = 2027},
                 Coach{.id = 2, .program_id = 2, .hired_year = 2029},
                 Coach{.id = 3, .program_id = 3, .hired_year = 2029}});
    // Program 4 either stays without a head coach at prestige 90, which only the fallback for a
    // fired coach can offer, or gets a coach so that no post is open.
    if (c.vacancy)
      connection.exec("UPDATE programs SET prestige = 90 WHERE id = 4");
    else
      builder.add(Coach{.id = 4, .program_id = 4, .hired_year = 2029});
    engine::Rules rules;
    rules.coach_firing = c.firing_rule;
    // The rules have to be in the save before the step runs: evaluate_coaches receives only the
    // transaction and the game row, not a rules object.
    test::run_step(connection, [&](db::Transaction& t) { save::store_rules(t, rules); });
    evaluate(connection);
    EXPECT_EQ(evaluation(connection, 1)->outcome, c.outcome) << c.label;
    EXPECT_EQ(query(connection, "SELECT COUNT(*) FROM job_offers WHERE year = 2030"), c.offers)
        << c.label;
    EXPECT_EQ(query(connection, "SELECT COUNT(*) FROM conference_invites"), c.invites) << c.label;
    EXPECT_EQ(query(connection, "SELECT program_id FROM coaches WHERE id = 1"), 1)
        << "the player's coach stays until he takes a job";
  }
}

}  // namespace
}  // namespace app::career
