/*
 * Runs the step that writes conference invitations for program 1 against small leagues and reads
 * the resulting rows back. Each test builds a league in which the program qualifies, then alters
 * the rules, its season rows or its conference mates, runs the step for a chosen year and compares
 * the invitations. The helpers share one connection, and rule and season changes have to be made
 * before the step runs. The last test carries an invitation on into the budget code, where an
 * accepted row's fee is charged book by book.
 */
#include "app/promotion/conference_invites_step.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <vector>

#include "app/budget/exit_fee.hpp"
#include "app/save/rules_store.hpp"
#include "tests/app/career/career_save.hpp"

namespace app::promotion {
namespace {

using namespace test::league;
using test::kCareerYear;
using Invite = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::string>;

// Program 1 (prestige 80) won conference 1 in kCareerYear; its mates have `mates` prestige.
// Conference 2 (programs 50 and 51, prestige 60) and conference 3 (program 60, prestige 70)
// are stronger on average than conference 1 but not than program 1; conference 4 (program 70,
// prestige 90) is stronger than program 1. Everyone stands in one place.
db::Connection league(const std::vector<std::int64_t>& mates = {20}) {
  // With the default single mate of 20, conference 1 averages (80 + 20) / 2 = 50, below
  // conferences 2 and 3 at 60 and 70.
  auto connection = test::make_career_save("postseason", 1);
  test::LeagueBuilder builder(connection);
  for (Id c = 1; c <= 4; ++c) builder.add(Conference{.id = c});
  builder.add(Program{.id = 1, .conference_id = 1, .prestige = 80});
  // Mates are numbered from 2 upwards, so a list may hold at most 48 of them before an id runs
  // into program 50.
  Id id = 2;
  for (const std::int64_t prestige : mates)
    builder.add(Program{.id = id++, .conference_id = 1, .prestige = prestige});
  builder.add({Program{.id = 50, .conference_id = 2, .prestige = 60},
               Program{.id = 51, .conference_id = 2, .prestige = 60},
               Program{.id = 60, .conference_id = 3, .prestige = 70},
               Program{.id = 70, .conference_id = 4, .prestige = 90}});
  // This one row carries both the title and the proof that program 1 played the year in the
  // conference it is in now; tests take invitations away by changing or deleting it.
  builder.add(Season{.program_id = 1, .year = kCareerYear, .conf_rank = 1, .conference_id = 1});
  return connection;
}

// Rules not named here keep the defaults of engine::Rules. Storing needs a transaction, which
// run_step supplies.
void set_rules(db::Connection& connection, std::uint8_t promotion, bool invites) {
  engine::Rules rules;
  rules.promotion = promotion;
  rules.conference_invites = invites;
  test::run_step(connection, [&](db::Transaction& t) { save::store_rules(t, rules); });
}

void invite(db::Connection& connection, std::int64_t year) {
  test::run_step(connection, [&](db::Transaction& t) {
    make_conference_invites(t, {.seed = 1, .year = year, .user_program_id = 1}, 1);
  });
}

// The fee is the fourth column, which the fee test reads as std::get<3>; keep the column order and
// the tuple in step.
std::vector<Invite> invites(db::Connection& connection) {
  return test::rows_of<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::string>(
      connection,
      "SELECT conference_id, from_conference_id, swap_id, exit_fee, status FROM "
      "conference_invites WHERE program_id = 1 ORDER BY year, conference_id");
}

// Conference 4 is missing from the result because its average of 90 is above the program's own 80.
// Programs 50 and 51 tie at prestige 60, and the expected swap is the lower id.
TEST(MakeConferenceInvites, AConferenceChampionIsAskedUpByEveryStrongerFit) {
  auto connection = league();
  invite(connection, kCareerYear);
  // Own mean 50: the fee is 1,100,000.
  const std::vector<Invite> expected = {{2, 1, 50, 1'100'000, "open"},
                                        {3, 1, 60, 1'100'000, "open"}};
  EXPECT_EQ(invites(connection), expected);
  // The year is written out in the SQL, so it has to stay equal to kCareerYear.
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM conference_invites WHERE year = "
                             "2030"),
            2);
}

// The first row is the control that yields two invitations; each later row changes one input and
// must yield none.
TEST(MakeConferenceInvites, RulesAndTheTitleGate) {
  const struct {
    const char* label;
    std::uint8_t promotion;
    bool invites;
    std::int64_t conf_rank;
    bool season_row;
    std::size_t made;
  } cases[] = {
      {"default rules", 0, true, 1, true, 2},  {"tiered, rule 1", 1, true, 1, true, 0},
      {"tiered, rule 3", 3, true, 1, true, 0}, {"invites off", 0, false, 1, true, 0},
      {"second place", 0, true, 2, true, 0},   {"no season row", 0, true, 1, false, 0},
  };
  for (const auto& c : cases) {
    auto connection = league();
    set_rules(connection, c.promotion, c.invites);
    auto update = connection.prepare("UPDATE seasons SET conf_rank = ?1");
    update.bind(1, c.conf_rank).run();
    if (!c.season_row) connection.exec("DELETE FROM seasons");
    invite(connection, kCareerYear);
    EXPECT_EQ(invites(connection).size(), c.made) << c.label;
  }
}

TEST(MakeConferenceInvites, AProgramThatMovedWaitsFiveSeasons) {
  // Program 1 played 2030 in conference 3 and 2031 on in conference 1, where it plays now.
  for (std::int64_t year = 2031; year <= 2035; ++year) {
    // A new league for each final year, since invitations left by an earlier round would be
    // counted too.
    auto connection = league();
    // The league's own season row puts the program in conference 1; it must go before the 2030 row
    // for conference 3 is added.
    connection.exec("DELETE FROM seasons");
    test::LeagueBuilder builder(connection);
    builder.add(Season{.program_id = 1, .year = 2030, .conf_rank = 1, .conference_id = 3});
    for (std::int64_t y = 2031; y <= year; ++y)
      builder.add(Season{.program_id = 1, .year = y, .conf_rank = 1, .conference_id = 1});
    invite(connection, year);
    // Every season is a title, so only the wait can hold invitations back: up to 2034 the program
    // has at most four seasons in conference 1, and 2035 is the fifth.
    EXPECT_EQ(invites(connection).size(), year == 2035 ? 2u : 0u) << year;
  }
  auto connection = league();
  connection.exec("UPDATE seasons SET conference_id = 2");  // played this season elsewhere
  invite(connection, kCareerYear);
  EXPECT_TRUE(invites(connection).empty());
}

// The two means fall on either side of a rounding step. The expected fees fit 100,000 plus 20,000
// per point, rounded to the nearest 5,000: 47.375 gives 1,047,500 and goes up to 1,050,000, while
// 47.3 gives 1,046,000 and goes down to 1,045,000.
TEST(MakeConferenceInvites, FeeFromTheOwnConferencesMeanPaidOverFiveBooks) {
  const struct {
    std::vector<std::int64_t> mates;  // with program 1's 80
    std::int64_t fee;
  } cases[] = {
      {{43, 43, 43, 43, 43, 43, 41}, 1'050'000},          // mean 47.375
      {{44, 44, 44, 44, 44, 44, 44, 44, 41}, 1'045'000},  // mean 47.3
  };
  for (const auto& c : cases) {
    auto connection = league(c.mates);
    invite(connection, kCareerYear);
    const auto made = invites(connection);
    // Without this stop an empty result would pass the fee loop unchecked.
    ASSERT_FALSE(made.empty());
    for (const auto& row : made) EXPECT_EQ(std::get<3>(row), c.fee);
    // Conference 3's row stays open with the same fee, so an instalment that counted open rows as
    // well would come out twice as large.
    connection.exec("UPDATE conference_invites SET status = 'accepted' WHERE conference_id = 2");
    std::int64_t paid = 0;
    // The first instalment falls in the books of the invitation's own year and the fifth four
    // years later. A fee of 1,050,000 is 210,000 a year, with nothing left over.
    for (std::int64_t books = kCareerYear; books < kCareerYear + 5; ++books) {
      EXPECT_EQ(budget::exit_fee_instalment(connection, 1, books), c.fee / 5) << books;
      paid += budget::exit_fee_instalment(connection, 1, books);
    }
    EXPECT_EQ(paid, c.fee);
    EXPECT_EQ(budget::exit_fee_instalment(connection, 1, kCareerYear + 5), 0);
  }
}

}  // namespace
}  // namespace app::promotion
