// spend_coach_points through the dispatcher.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "tests/app/career/career_save.hpp"
#include "tests/support/scoped_data_dir.hpp"

namespace app::career {
namespace {

using namespace test::league;

// The player's head coach at program 1: recruiting 95, scouting 40, development 60, 5 points.
db::Connection& league(AppContext& context) {
  db::Connection& connection = test::open_in(context, test::make_career_save("preseason", 1));
  test::LeagueBuilder builder(connection);
  builder.add(Conference{}).add(Program{.id = 1});
  // Recruiting is 4 short of the top rating of 99 while 5 points are held, so a case can break the
  // cap without also overspending.
  builder.add(Coach{
      .id = 1, .program_id = 1, .recruiting = 95, .scouting = 40, .development = 60, .points = 5});
  return connection;
}

using Row = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

// The query has no WHERE clause and takes the first row, so it relies on the league holding a
// single coach. The tuple order is recruiting, scouting, development, points.
Row coach_row(db::Connection& connection) {
  return test::rows_of<std::int64_t, std::int64_t, std::int64_t, std::int64_t>(
             connection, "SELECT recruiting, scouting, development, points FROM coaches")
      .at(0);
}

dispatch::Reply spend(AppContext& context, std::int64_t r, std::int64_t s, std::int64_t d) {
  return dispatch::invoke(context, "spend_coach_points",
                          {{"recruiting", r}, {"scouting", s}, {"development", d}});
}

TEST(SpendCoachPoints, PlacedPointsRaiseRatingsAndLeaveThePoints) {
  // One point buys one rating step. Placing 2, 1 and 2 turns 95, 40, 60 into 97, 41, 62 and uses
  // all 5 points.
  const struct {
    std::int64_t r, s, d;
    Row after;
  } cases[] = {
      {0, 0, 0, {95, 40, 60, 5}},  // nothing placed: the current values
      {4, 0, 0, {99, 40, 60, 1}},  // up to the top
      {2, 1, 2, {97, 41, 62, 0}},  // every point used
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    const dispatch::Reply reply = spend(context, c.r, c.s, c.d);
    ASSERT_TRUE(reply.ok) << reply.error;
    const auto [recruiting, scouting, development, points] = c.after;
    // The reply and the stored row are checked separately, so a command that answered with new
    // ratings without saving them would fail.
    EXPECT_EQ(reply.value.dump(), Json({{"recruiting", recruiting},
                                        {"scouting", scouting},
                                        {"development", development},
                                        {"points", points}})
                                      .dump());
    EXPECT_EQ(coach_row(connection), c.after);
  }
}

TEST(SpendCoachPoints, RefusalsChangeNothing) {
  // Five on recruiting is affordable but would reach 100, so the cap refuses it. The pair -1 and 3
  // sums to 2, within the 5 held, so amounts must be checked for sign one by one. INT32_MAX plus 1
  // would wrap to a negative 32-bit sum, which is also below 5.
  const struct {
    std::int64_t r, s, d;
    const char* error;
  } cases[] = {
      {5, 0, 0, "ratings top out at 99"},
      // More than held is refused before the cap is looked at.
      {0, 6, 0, "not that many points"},
      {6, 0, 0, "not that many points"},
      {-1, 3, 0, "not that many points"},
      {0, 0, -1, "not that many points"},
      // A 32-bit sum of these wraps to 0 and would pass the points check.
      {INT32_MAX, INT32_MAX, 2, "not that many points"},
      {INT32_MAX, 1, 0, "not that many points"},
  };
  for (const auto& c : cases) {
    test::ScopedDataDir dir;
    AppContext context;
    db::Connection& connection = league(context);
    const dispatch::Reply reply = spend(context, c.r, c.s, c.d);
    EXPECT_FALSE(reply.ok) << c.r << " " << c.s << " " << c.d;
    EXPECT_EQ(reply.error, c.error) << c.r << " " << c.s << " " << c.d;
    EXPECT_EQ(coach_row(connection), (Row{95, 40, 60, 5}));
  }
}

TEST(SpendCoachPoints, NeedsAHeadCoachAtThePlayersProgram) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = league(context);
  connection.exec("UPDATE coaches SET role = 'assistant'");
  EXPECT_EQ(spend(context, 1, 0, 0).error, "choose a program first");
  // The role is restored first, so the missing program is the only reason left for this refusal.
  connection.exec("UPDATE coaches SET role = 'head'; UPDATE game SET user_program_id = NULL");
  EXPECT_EQ(spend(context, 1, 0, 0).error, "choose a program first");
  // An amount past the 32-bit range is no amount at all.
  connection.exec("UPDATE game SET user_program_id = 1");
  // Coach and program are both valid again, so only the amount can cause the refusal. The sum is
  // formed in 64 bits because INT32_MAX + 1 would overflow an int.
  EXPECT_FALSE(spend(context, std::int64_t{INT32_MAX} + 1, 0, 0).ok);
  EXPECT_EQ(coach_row(connection), (Row{95, 40, 60, 5}));
}

}  // namespace
}  // namespace app::career
