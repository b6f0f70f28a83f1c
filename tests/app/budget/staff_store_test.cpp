/*
 * Tests how coaches are read from a save as ordered staff rows, turned into JSON and offered to
 * the player as a market. The store functions are called directly on a test connection, while the
 * market command runs through the dispatcher on an AppContext that has taken the connection over.
 * The free coaches in staff_save store salaries of only 1 to 3, so an expected salary shows
 * whether the stored figure or the asking figure was used.
 */
#include "app/budget/staff_store.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/budget/staff_json.hpp"
#include "app/dispatch/invoke.hpp"
#include "engine/finance/coach_ratings.hpp"
#include "tests/app/budget/budget_save.hpp"

namespace app::budget {
namespace {

using test::league::Coach;

// Keeps the order of the rows, so comparing with a list of ids checks the sort as well as the
// membership.
std::vector<std::int64_t> ids(const std::vector<StaffRow>& rows) {
  std::vector<std::int64_t> out;
  for (const auto& row : rows) out.push_back(row.id);
  return out;
}

// Program 1: assistants 4 and 2 and head coach 9; program 2: head coach 3; free coaches
// 5, 6 and 8 (8 retired).
db::Connection staff_save() {
  // Program 1's coaches go in as 4, 9, 2, so neither insertion order nor plain id order produces
  // the 9, 2, 4 that the staff list must return.
  auto connection = test::make_budget_save();
  test::LeagueBuilder(connection)
      .add({
          Coach{4, 1, "Al", "Ames", "assistant", 24, {}, 33, 24, 70'000},
          Coach{9, 1, "Hal", "Hunt", "head", 60, {}, 50, 50, 0},
          Coach{2, 1, "Bo", "Bell", "assistant", 25, {}, 34, 25, 60'000},
          Coach{3, 2, "Cy", "Cole", "head", 50, {}, 50, 50, 300'000},
          Coach{5, std::nullopt, "Di", "Dunn", "assistant", 40, {}, 41, 42, 1},
          Coach{6, std::nullopt, "Ed", "Eads", "assistant", 50, {}, 50, 50, 2},
          Coach{8, std::nullopt, "Fa", "Fox", "assistant", 90, {}, 90, 90, 3, true},
      });
  return connection;
}

TEST(LoadStaff, ReadsEachListHeadCoachFirst) {
  auto connection = staff_save();
  EXPECT_EQ(ids(load_staff(connection, StaffList::Staff, 1)), (std::vector<std::int64_t>{9, 2, 4}));
  EXPECT_EQ(ids(load_staff(connection, StaffList::Assistants, 1)),
            (std::vector<std::int64_t>{2, 4}));
  // Coach 8 has no program either, but he is retired and so stays off the market.
  EXPECT_EQ(ids(load_staff(connection, StaffList::Market, std::nullopt)),
            (std::vector<std::int64_t>{5, 6}));
  EXPECT_EQ(ids(load_staff(connection, StaffList::Market, 1)), std::vector<std::int64_t>{})
      << "the market condition names no program";
  // A program without coaches gives an empty list, not an error.
  EXPECT_EQ(ids(load_staff(connection, StaffList::Staff, 7)), std::vector<std::int64_t>{});
}

TEST(LoadStaff, FillsTheRowFromTheRatings) {
  auto connection = staff_save();
  const std::vector<StaffRow> staff = load_staff(connection, StaffList::Staff, 1);
  // The two assistants are one point apart in every rating (25, 34, 25 against 24, 33, 24), and
  // each count drops by one with it: 3, 2, 2 against 2, 1, 1. They sit on either side of a step,
  // so a shifted threshold fails here. Comparing the dumped text also fixes the order of the keys.
  EXPECT_EQ(staff_rows_json(staff).dump(),
            R"([{"id":9,"name":"Hal Hunt","role":"head","recruiting":60,"scouting":50,)"
            R"("development":50,"salary":0,"pitches":4,"scouts":2,"picks":3,"dev_change":0},)"
            R"({"id":2,"name":"Bo Bell","role":"assistant","recruiting":25,"scouting":34,)"
            R"("development":25,"salary":60000,"pitches":3,"scouts":2,"picks":2,"dev_change":0},)"
            R"({"id":4,"name":"Al Ames","role":"assistant","recruiting":24,"scouting":33,)"
            R"("development":24,"salary":70000,"pitches":2,"scouts":1,"picks":1,"dev_change":0}])");
  EXPECT_EQ(staff_rows_json({}).dump(), "[]");
}

TEST(LoadFreeCoaches, AskTheirSalaryBestFirst) {
  auto connection = staff_save();
  test::LeagueBuilder(connection)
      .add({Coach{11, std::nullopt, "Gil", "Gray", "assistant", 20, {}, 20, 20, 9},
            Coach{10, std::nullopt, "Ike", "Ives", "assistant", 60, {}, 30, 60, 9}});
  const std::vector<StaffRow> market = load_free_coaches(connection);
  // Sums 150 (6), 150 (10), 123 (5), 60 (11): equal sums keep id order.
  EXPECT_EQ(ids(market), (std::vector<std::int64_t>{6, 10, 5, 11}));
  // Ratings of 50, 50, 50 and of 60, 30, 60 ask the same, although the stored salaries are 2 and
  // 9: only the sum counts here.
  EXPECT_EQ(market[0].salary, 136'000);
  EXPECT_EQ(market[1].salary, 136'000);
  EXPECT_EQ(market[2].salary, 99'000);
  EXPECT_EQ(market[3].salary, 50'000);
}

TEST(CoachMarket, ShowsWhatEachCoachWouldAddToThePlayersStaff) {
  // The expected changes agree with a staff value of the development sum over four places. 50, 40
  // and 30 give 120 / 4 = 30, and a 60 in the empty place makes 180 / 4 = 45, so 15. A full staff
  // swaps out its weakest: 70, 70, 70, 30 is 60, and 78 for the 30 makes 72, so 12. A lone 30
  // stays at the floor with a 40 beside it.
  struct Case {
    const char* label;
    std::vector<std::int64_t> staff_development;
    std::int64_t market_development;
    std::int32_t dev_change;
  } cases[] = {
      {"a staff valued 30 meets a 60", {50, 40, 30}, 60, 15},
      {"a staff at the floor meets a 40", {30}, 40, 0},
      {"a full staff of four meets a weaker coach", {70, 70, 70, 70}, 60, 0},
      {"a full staff of four meets a better coach", {70, 70, 70, 30}, 78, 12},
  };
  for (const auto& c : cases) {
    auto connection = test::make_budget_save();
    // The change is measured against the player's own staff, so his program must be set before the
    // command runs.
    connection.exec("UPDATE game SET user_program_id = 1");
    test::LeagueBuilder builder(connection);
    std::int64_t id = 0;
    for (std::int64_t development : c.staff_development) {
      // Ids start at 1 and the first coach is the head coach; the market coach's id 50 stays clear
      // of them.
      ++id;
      builder.add(
          Coach{id, 1, "S", "Staff", id == 1 ? "head" : "assistant", 50, {}, 50, development});
    }
    builder.add(
        Coach{50, std::nullopt, "M", "Market", "assistant", 50, {}, 50, c.market_development});

    AppContext context;
    // The session owns the connection from here on; the local one has been moved from.
    context.session.open.emplace("save-1", std::move(connection));
    const dispatch::Reply reply = dispatch::invoke(context, "coach_market", Json::object());
    ASSERT_TRUE(reply.ok) << reply.error;
    ASSERT_EQ(reply.value.size(), 1u) << c.label;
    EXPECT_EQ(reply.value[0]["dev_change"], c.dev_change) << c.label;
    EXPECT_EQ(
        reply.value[0]["salary"],
        engine::finance::asking_salary(50, 50, static_cast<std::int32_t>(c.market_development)))
        << c.label;
  }
}

TEST(CoachMarket, WithoutAProgramEveryChangeIsZeroAndWithoutASaveItRefuses) {
  AppContext context;
  EXPECT_EQ(dispatch::invoke(context, "coach_market", Json::object()).error, "no save is open");

  // This save names no player's program here, so there is no staff to compare with, yet the market
  // is still listed.
  context.session.open.emplace("save-1", staff_save());
  const dispatch::Reply reply = dispatch::invoke(context, "coach_market", Json::object());
  ASSERT_TRUE(reply.ok) << reply.error;
  ASSERT_EQ(reply.value.size(), 2u);
  // Best first again: coach 6 has a rating sum of 150, coach 5 one of 123.
  EXPECT_EQ(reply.value[0]["id"], 6);
  EXPECT_EQ(reply.value[0]["dev_change"], 0);
  EXPECT_EQ(reply.value[1]["id"], 5);
  EXPECT_EQ(reply.value[1]["salary"], 99'000) << "the asking salary, not the stored one";
}

}  // namespace
}  // namespace app::budget
