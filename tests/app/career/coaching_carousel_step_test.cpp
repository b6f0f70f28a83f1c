/*
 * Checks the three calls that deal with coaching jobs once a season is over: making the player's
 * offers, filling the vacancies that remain, and finding the program he coached that season. A
 * test builds a small save with league(), adds the evaluations, offers or coaches it needs, runs
 * one call and reads the tables back with SQL. The two calls that write go through test::run_step
 * with a game row loaded before the transaction, while the lookup reads the connection directly. A
 * program is vacant here simply because no head coach row points to it.
 */
#include "app/career/coaching_carousel_step.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/finance/coach_ratings.hpp"
#include "tests/app/career/career_save.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// Programs 1..count of the given prestige (program 1 the player's with head coach 1); the
// others have no head coach unless a test adds one.
db::Connection league(const std::vector<std::int64_t>& prestige, std::int64_t seed = 42) {
  auto connection = test::make_career_save("postseason_wrap", 1, seed);
  test::LeagueBuilder builder(connection);
  builder.add(Conference{.id = 1});
  Id id = 1;
  for (const std::int64_t p : prestige) builder.add(Program{.id = id++, .prestige = p});
  builder.add(Coach{.id = 1, .program_id = 1, .hired_year = 2027});
  return connection;
}

save::GameRow game(db::Connection& connection) { return save::load_game_row(connection); }

// Equal prestige falls back to the program id, so an expected list has one fixed order.
std::vector<std::int64_t> offers(db::Connection& connection) {
  // Offers are written in the order made; the table keeps none, so read them by prestige.
  auto rows = test::rows_of<std::int64_t>(
      connection,
      "SELECT o.program_id FROM job_offers o JOIN programs p ON p.id = o.program_id WHERE "
      "o.year = ?1 AND o.status = 'open' ORDER BY p.prestige DESC, o.program_id",
      kCareerYear);
  std::vector<std::int64_t> ids;
  for (const auto& [id] : rows) ids.push_back(id);
  return ids;
}

void offer(db::Connection& connection, bool fired) {
  const save::GameRow row = game(connection);
  test::run_step(connection, [&](db::Transaction& t) { make_job_offers(t, row, 1, fired); });
}

TEST(MakeJobOffers, EveryVacancyWithinReputationAndFive) {
  // Reputation 60 from one score: vacancies of prestige 65 or less, however many.
  auto connection = league({50, 66, 65, 10, 64, 65, 30});
  // The reach is 60 + 5 = 65 and the limit is inclusive: both programs at 65 get in, program 2 at
  // 66 stays out.
  test::LeagueBuilder(connection)
      .add(Evaluation{.coach_id = 1, .year = kCareerYear, .score = 60})
      .add(Coach{.id = 2, .program_id = 5});  // program 5 is not vacant
  offer(connection, false);
  // Program 5 at 64 is within reach too, but its head coach keeps it off the list.
  EXPECT_EQ(offers(connection), (std::vector<std::int64_t>{3, 6, 7, 4}));
}

TEST(MakeJobOffers, OutOfReachOnlyAFiredCoachGetsTheThreeLowest) {
  // Vacancies 2-6 of prestige 70, 80, 90, 75, 85; reach 25.
  for (const bool fired : {false, true}) {
    // A fresh save for each pass, or the offers of one would be counted in the next.
    auto connection = league({99, 70, 80, 90, 75, 85});
    test::LeagueBuilder(connection)
        .add(Evaluation{.coach_id = 1, .year = kCareerYear, .score = 20});
    offer(connection, fired);
    // The three lowest vacancies are 70, 75 and 80, programs 2, 5 and 3; offers() returns them
    // from the highest down.
    const std::vector<std::int64_t> expected =
        fired ? std::vector<std::int64_t>{3, 5, 2} : std::vector<std::int64_t>{};
    EXPECT_EQ(offers(connection), expected) << fired;
  }
  // No head coach at the player's program: nothing, and no failure.
  auto connection = league({50, 10});
  // Program 2 is still vacant at prestige 10, so the empty result comes from the missing coach and
  // not from a lack of posts.
  connection.exec("DELETE FROM coaches");
  offer(connection, true);
  EXPECT_TRUE(offers(connection).empty());
}

using CoachRow =
    std::tuple<std::string, std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
               std::int64_t, std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t>;

// Coach 1 is the player's, so ids above 1 are the generated coaches. The last column adds up three
// fields that should all be zero.
std::vector<CoachRow> new_coaches(db::Connection& connection) {
  return test::rows_of<std::string, std::string, std::int64_t, std::int64_t, std::int64_t,
                       std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::string,
                       std::int64_t, std::int64_t>(
      connection,
      "SELECT first_name, last_name, program_id, recruiting, scouting, development, salary, "
      "hired_year, hire_prestige, role, debut, retired + points + original FROM coaches WHERE "
      "id > 1 ORDER BY program_id");
}

TEST(FillHeadCoachVacancies, EveryVacancyGetsAGeneratedHeadCoach) {
  // Returns the whole save, so the caller can look at the coaches as well as at the offers and
  // invitations left behind.
  auto fill = [](std::int64_t seed, const std::vector<std::int64_t>& prestige) {
    auto connection = league(prestige, seed);
    test::LeagueBuilder(connection)
        .add({JobOffer{.year = kCareerYear, .program_id = 2},
              JobOffer{.year = kCareerYear - 1, .program_id = 3}})
        .add(Conference{.id = 2})
        .add(ConferenceInvite{.year = kCareerYear, .conference_id = 2, .swap_id = 2});
    const save::GameRow row = game(connection);
    test::run_step(connection, [&](db::Transaction& t) { fill_head_coach_vacancies(t, row); });
    return connection;
  };
  auto connection = fill(42, {50, 0, 99});
  const auto coaches = new_coaches(connection);
  ASSERT_EQ(coaches.size(), 2u);
  for (const auto& [first, last, program, r, s, d, salary, hired, hire_prestige, role, debut,
                    defaults] : coaches) {
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(last.empty());
    EXPECT_EQ(hired, kCareerYear + 1);
    EXPECT_EQ(debut, kCareerYear + 1);
    EXPECT_EQ(hire_prestige, program == 2 ? 0 : 99);
    EXPECT_EQ(role, "head");
    EXPECT_EQ(defaults, 0);
    // The salary must follow from the stored ratings: their unrounded mean goes into the engine's
    // own formula, and 3.0 keeps the division from truncating.
    EXPECT_EQ(salary, engine::finance::coach_salary((r + s + d) / 3.0, true));
  }
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM job_offers WHERE status = 'open' "
                             "AND year = 2030"),
            0);
  EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM job_offers WHERE status = 'open'"),
            1)
      << "an earlier year's row is left";
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM conference_invites WHERE status = 'declined'"),
            1);

  // The same save, year and program give the same coach whatever else is vacant.
  auto again = fill(42, {50, 0, 99, 70, 70});
  const auto more = new_coaches(again);
  ASSERT_EQ(more.size(), 4u);
  // Ordering by program puts 2 and 3 ahead of the added vacancies 4 and 5, so whole rows can be
  // compared, names included.
  EXPECT_EQ(more[0], coaches[0]);
  EXPECT_EQ(more[1], coaches[1]);
  auto other_seed = fill(43, {50, 0, 99});
  EXPECT_NE(new_coaches(other_seed)[0], coaches[0]) << "another seed, another coach";
}

TEST(FillHeadCoachVacancies, RatingsCentreOnThePrograms) {
  // Around 35 + 0.3 prestige: 35 at prestige 0, 64.7 at 99 (means over 60 vacancies each).
  for (const std::int64_t prestige : {0, 99}) {
    // One of the 61 programs is the player's. The other 60 get a coach with three ratings each,
    // hence the division by 180.
    auto connection = league(std::vector<std::int64_t>(61, prestige));
    const save::GameRow row = game(connection);
    test::run_step(connection, [&](db::Transaction& t) { fill_head_coach_vacancies(t, row); });
    const double mean =
        std::get<0>(test::rows_of<std::int64_t>(
                        connection,
                        "SELECT SUM(recruiting + scouting + development) FROM coaches WHERE "
                        "id > 1")
                        .at(0)) /
        180.0;
    EXPECT_NEAR(mean, 35 + 0.3 * prestige, 2.0) << prestige;
  }
}

TEST(UserSeasonProgram, WhereThePlayersCoachWasEvaluated) {
  auto connection = league({50, 60});
  EXPECT_EQ(user_season_program(connection, std::nullopt, kCareerYear), std::nullopt);
  EXPECT_EQ(user_season_program(connection, 1, kCareerYear), 1) << "no evaluation row";
  // He took program 2's offer after being evaluated at program 1.
  test::LeagueBuilder(connection)
      .add(Evaluation{.coach_id = 1, .year = kCareerYear, .program_id = 1});
  // Only the coach moves. His evaluation still names program 1, and that is the program the lookup
  // must return.
  connection.exec("UPDATE coaches SET program_id = 2 WHERE id = 1");
  EXPECT_EQ(user_season_program(connection, 2, kCareerYear), 1);
  EXPECT_EQ(user_season_program(connection, 1, kCareerYear), 1) << "no head coach there";
}

}  // namespace
}  // namespace app::career
