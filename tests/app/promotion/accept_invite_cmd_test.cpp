// accept_invite through the dispatcher.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::promotion {
namespace {

using namespace test::league;
using test::kCareerYear;

// The player's program 1 plays in conference 1 with program 2; conference 2 holds 3 (the swap
// of the open invitation) and 4; conference 3 holds 5 (another open invitation) and 6.
db::Connection& league(AppContext& context, const std::string& phase = "postseason_wrap",
                       std::optional<Id> user = 1) {
  // The save is created with the requested phase and user, so the refusal cases can change either
  // without building another league.
  db::Connection& connection = test::open_in(context, test::make_career_save(phase, user));
  test::LeagueBuilder builder(connection);
  for (Id c = 1; c <= 3; ++c) builder.add(Conference{.id = c});
  builder.add({Program{.id = 1, .conference_id = 1}, Program{.id = 2, .conference_id = 1},
               Program{.id = 3, .conference_id = 2}, Program{.id = 4, .conference_id = 2},
               Program{.id = 5, .conference_id = 3}, Program{.id = 6, .conference_id = 3}});
  // Two rows belong to the current year and one to the year before. The older row also names
  // conference 2, which shows whether accepting that conference picks its row by year as well.
  builder.add({ConferenceInvite{.year = kCareerYear, .conference_id = 2, .swap_id = 3},
               ConferenceInvite{.year = kCareerYear, .conference_id = 3, .swap_id = 5},
               ConferenceInvite{.year = kCareerYear - 1, .conference_id = 2, .swap_id = 4}});
  return connection;
}

dispatch::Reply accept(AppContext& context, std::int64_t conference) {
  return dispatch::invoke(context, "accept_invite", {{"conferenceId", conference}});
}

// Ordering by year puts last year's row first, then this year's conferences 2 and 3; expected
// lists must follow that order.
std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> statuses(
    db::Connection& connection) {
  return test::rows_of<std::int64_t, std::int64_t, std::string>(
      connection,
      "SELECT year, conference_id, status FROM conference_invites ORDER BY year, "
      "conference_id");
}

// Rows come back by program id, so index i holds the conference of program i + 1.
std::vector<std::int64_t> conferences(db::Connection& connection) {
  auto statement = connection.prepare("SELECT conference_id FROM programs ORDER BY id");
  std::vector<std::int64_t> ids;
  while (statement.step()) ids.push_back(statement.column_int(0));
  return ids;
}

TEST(AcceptInvite, MovesTheProgramAndTheSwapAndSettlesTheYear) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  const dispatch::Reply reply = accept(context, 2);
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["user_program_id"], 1);
  EXPECT_EQ(reply.value["phase"], "postseason_wrap");
  // Programs 1 and 3 trade places: 1 goes from conference 1 to 2 and 3 from 2 to 1, so {1, 1, 2,
  // 2, 3, 3} becomes {2, 1, 1, 2, 3, 3}. Both conferences keep two members.
  EXPECT_EQ(conferences(connection), (std::vector<std::int64_t>{2, 1, 1, 2, 3, 3}));
  const decltype(statuses(connection)) expected = {
      {kCareerYear - 1, 2, "open"}, {kCareerYear, 2, "accepted"}, {kCareerYear, 3, "declined"}};
  EXPECT_EQ(statuses(connection), expected) << "an earlier year's open row is not touched";

  // Conference 3's invitation was declined when conference 2's was accepted, so a second
  // acceptance in the same year finds no open row.
  const dispatch::Reply again = accept(context, 3);
  EXPECT_EQ(again.error, "that invite isn't open");
}

// Each case spoils one condition and leaves the others valid, so the error text shows which check
// answered. The two "league has changed" cases keep the row open and move either the program or
// its swap.
TEST(AcceptInvite, RefusalsInOrderChangeNothing) {
  const struct {
    const char* label;
    std::string phase;
    std::optional<Id> user;
    std::int64_t conference;
    const char* setup;
    const char* error;
  } cases[] = {
      {"outside Season Review, even with an open row", "program_investment", 1, 2, "",
       "invites are taken during Season Review"},
      {"no program", "postseason_wrap", std::nullopt, 2, "", "choose a program first"},
      {"no invite from that conference", "postseason_wrap", 1, 1, "", "that invite isn't open"},
      {"a declined invite", "postseason_wrap", 1, 2,
       "UPDATE conference_invites SET status = 'declined' WHERE conference_id = 2",
       "that invite isn't open"},
      {"the program moved", "postseason_wrap", 1, 2,
       "UPDATE programs SET conference_id = 3 WHERE id = 1",
       "the league has changed since that invite"},
      {"the swap moved to a third conference", "postseason_wrap", 1, 2,
       "UPDATE programs SET conference_id = 3 WHERE id = 3",
       "the league has changed since that invite"},
  };
  for (const auto& c : cases) {
    // A new directory, context and league per case keep one case's setup statement from reaching
    // the next.
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context, c.phase, c.user);
    if (*c.setup) connection.exec(c.setup);
    // The snapshots are taken after the setup statement, so its own changes are on both sides of
    // the comparison and a difference can come only from the refused command.
    const auto before_programs = conferences(connection);
    const auto before_invites = statuses(connection);
    const dispatch::Reply reply = accept(context, c.conference);
    EXPECT_FALSE(reply.ok) << c.label;
    EXPECT_EQ(reply.error, c.error) << c.label;
    EXPECT_EQ(conferences(connection), before_programs) << c.label;
    EXPECT_EQ(statuses(connection), before_invites) << c.label << ": the row stays as it was";
  }
}

}  // namespace
}  // namespace app::promotion
