// accept_offer through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/season/advance_gate.hpp"
#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::career {
namespace {

using namespace test::league;
using test::kCareerYear;

// The player coaches program 1 (coach 1, fired this season); programs 2 (prestige 70) and 3
// offered him their head jobs; both programs have saved cards, and an invitation is open.
db::Connection& league(AppContext& context, const std::string& phase = "postseason_wrap",
                       std::optional<Id> user = 1) {
  // The save is opened in the session first and filled afterwards through the returned reference,
  // so the dispatcher sees every row added here. The reference is good only while that save stays
  // open in the context.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, user));
  test::LeagueBuilder builder(connection);
  builder.add({Conference{.id = 1}, Conference{.id = 2}});
  builder.add({Program{.id = 1, .prestige = 50}, Program{.id = 2, .prestige = 70},
               Program{.id = 3, .prestige = 40}, Program{.id = 4, .conference_id = 2}});
  // Hire prestige 45 and hire year 2026 differ from what the new job brings, so a field left
  // unwritten shows up; the 6 points must survive the move.
  builder.add(
      Coach{.id = 1, .program_id = 1, .hire_prestige = 45, .hired_year = 2026, .points = 6});
  builder.add(Evaluation{.coach_id = 1, .year = kCareerYear, .program_id = 1, .outcome = "fired"});
  // The declined offer from the year before comes from program 3 as well, so settling offers by
  // program alone, without the year, would be noticed.
  builder.add({JobOffer{.year = kCareerYear, .program_id = 2},
               JobOffer{.year = kCareerYear, .program_id = 3},
               JobOffer{.year = kCareerYear - 1, .program_id = 3, .status = "declined"}});
  builder.add(ConferenceInvite{.year = kCareerYear, .conference_id = 2, .swap_id = 4});
  builder.add({Player{.id = 10, .program_id = 1}, Player{.id = 20, .program_id = 2},
               Player{.id = 30, .program_id = 3}});
  builder.add({LineupCardRow{.program_id = 1, .player_id = 10},
               LineupCardRow{.program_id = 2, .player_id = 20},
               LineupCardRow{.program_id = 3, .player_id = 30}});
  builder.add({DepthChartRow{.program_id = 1}, DepthChartRow{.program_id = 2},
               DepthChartRow{.program_id = 3}});
  connection.exec("INSERT INTO recruit_favorites (recruit_id) VALUES (10)");
  return connection;
}

dispatch::Reply accept(AppContext& context, std::int64_t program) {
  return dispatch::invoke(context, "accept_offer", {{"programId", program}});
}

using Offer = std::tuple<std::int64_t, std::int64_t, std::string>;

// Sorted by year and program, so two snapshots can be compared directly whatever order the table
// returns.
std::vector<Offer> offers(db::Connection& connection) {
  return test::rows_of<std::int64_t, std::int64_t, std::string>(
      connection, "SELECT year, program_id, status FROM job_offers ORDER BY year, program_id");
}

TEST(AcceptOffer, MovesTheCoachAndThePlayerAndSettlesTheYear) {
  // Declared before the context, so it is destroyed after it.
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  // Establishes that advancing is blocked beforehand; otherwise can_advance being true below would
  // prove nothing about the accepted offer.
  ASSERT_TRUE(season::advance_refusal(connection, save::load_game_row(connection)))
      << "a fired coach holds the review";
  const dispatch::Reply reply = accept(context, 2);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["user_program_id"], 2);
  EXPECT_EQ(reply.value["can_advance"], true) << "the fired coach may now advance";

  const auto coach = test::rows_of<std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                   std::string, std::int64_t>(
      connection,
      "SELECT program_id, hired_year, hire_prestige, points, role, recruiting FROM "
      "coaches WHERE id = 1");
  // The new job starts next season, so the hire year is 2031, and the hire prestige is program 2's
  // 70. Points and ratings belong to the coach and go with him unchanged.
  EXPECT_EQ(coach.at(0), std::make_tuple(2, kCareerYear + 1, 70, 6, std::string("head"), 50));
  // Taking one offer declines the other open one of the same year; the row from 2029 keeps its
  // status.
  const std::vector<Offer> expected = {
      {kCareerYear - 1, 3, "declined"}, {kCareerYear, 2, "accepted"}, {kCareerYear, 3, "declined"}};
  EXPECT_EQ(offers(connection), expected);
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM conference_invites WHERE status "
                             "= 'declined'"),
            1);
  // Both the program he leaves and the one he joins lose their saved cards.
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM lineup_cards WHERE program_id "
                             "IN (1, 2)"),
            0);
  EXPECT_EQ(test::count_rows(connection,
                             "SELECT COUNT(*) FROM depth_charts WHERE program_id "
                             "IN (1, 2)"),
            0);
  EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM lineup_cards"), 1)
      << "another program's card stays";
  EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM recruit_favorites"), 0);
  // The query returns the comparison itself, 1 or 0, for the single evaluation row, so count_rows
  // reads a truth value here rather than a count.
  EXPECT_EQ(test::count_rows(connection, "SELECT outcome = 'fired' FROM evaluations"), 1)
      << "his evaluation still reads fired";

  // Both rows still exist but are no longer open, so a repeat gets the same refusal as a program
  // that never made an offer.
  EXPECT_EQ(accept(context, 2).error, "that offer isn't open") << "taken twice";
  EXPECT_EQ(accept(context, 3).error, "that offer isn't open") << "declined by the first";
}

TEST(AcceptOffer, RefusalsInOrderChangeNothing) {
  // The first case has an open offer from program 2, so only the phase can refuse it. The fourth
  // reopens the 2029 offer after deleting this year's, which leaves the year as the only thing
  // wrong with it. In the last the offer is valid, and the refusal comes from the missing head
  // coach.
  const struct {
    const char* label;
    std::string phase;
    std::optional<Id> user;
    std::int64_t program;
    const char* setup;
    const char* error;
  } cases[] = {
      {"outside Season Review, even with an open offer", "program_investment", 1, 2, "",
       "offers are taken during Season Review"},
      {"no program", "postseason_wrap", std::nullopt, 2, "", "choose a program first"},
      {"no offer from there", "postseason_wrap", 1, 4, "", "that offer isn't open"},
      {"an earlier year's offer", "postseason_wrap", 1, 3,
       "DELETE FROM job_offers WHERE year = 2030; UPDATE job_offers SET status = 'open'",
       "that offer isn't open"},
      {"no head coach", "postseason_wrap", 1, 2, "DELETE FROM coaches",
       "your program has no head coach"},
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context, c.phase, c.user);
    if (*c.setup) connection.exec(c.setup);
    // Taken after the setup, because one case rewrites the offers itself; an earlier snapshot
    // would differ without the command having done anything.
    const auto before = offers(connection);
    const dispatch::Reply reply = accept(context, c.program);
    EXPECT_FALSE(reply.ok) << c.label;
    EXPECT_EQ(reply.error, c.error) << c.label;
    EXPECT_EQ(offers(connection), before) << c.label;
    // All three programs' cards remain, so a refusal must come before any card is cleared.
    EXPECT_EQ(test::count_rows(connection, "SELECT COUNT(*) FROM lineup_cards"), 3) << c.label;
  }
}

}  // namespace
}  // namespace app::career
