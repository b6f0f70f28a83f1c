// The money view through the `budget` command.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/app/budget/budget_command_save.hpp"

namespace app::budget {
namespace {

using namespace test::league;
using test::kYear;

dispatch::Reply budget(AppContext& context) { return dispatch::invoke(context, "budget", {}); }

// Uses EXPECT because GoogleTest's ASSERT macros work only in functions that return void. A
// refused call is therefore reported, but its value is still returned to the test.
Json view_of(AppContext& context) {
  const dispatch::Reply reply = budget(context);
  EXPECT_TRUE(reply.ok) << reply.error;
  return reply.value;
}

// Names come in the order the object yields them, so the lists compared against it fix the order
// of the fields as well as their presence.
std::vector<std::string> keys(const Json& object) {
  std::vector<std::string> names;
  for (const auto& [key, value] : object.items()) names.push_back(key);
  return names;
}

// The regular season, in which the budget decisions are refused, doesn't stop the view: the only
// complaint is the missing program. The second context never has a save opened, which is reported
// as its own error.
TEST(BudgetView, NeedsAProgramButNoPhase) {
  AppContext context;
  test::open_budget_save(context, "regular_season", std::nullopt);
  EXPECT_EQ(budget(context).error, "choose a program first");
  AppContext closed;
  EXPECT_EQ(budget(closed).error, "no save is open");
}

// A program with no budget rows still gets a complete view: the single-year parts are null, the
// lists are empty, and the development input is 20, the same as the forecast for spending nothing.
TEST(BudgetView, AProgramWithoutBooks) {
  AppContext context;
  test::open_budget_save(context, "regular_season");
  const Json view = view_of(context);
  EXPECT_EQ(keys(view), (std::vector<std::string>{"reserves", "current", "previous", "history",
                                                  "grant", "development_input", "bonus_pitches",
                                                  "bonus_scouts", "facilities", "boosters",
                                                  "departed", "staff", "staff_development"}));
  EXPECT_TRUE(view["current"].is_null());
  EXPECT_TRUE(view["previous"].is_null());
  EXPECT_EQ(view["history"], Json::array());
  EXPECT_TRUE(view["grant"].is_null());
  EXPECT_EQ(view["development_input"], 20);
  EXPECT_EQ(view["bonus_pitches"], 0);
  EXPECT_EQ(view["bonus_scouts"], 0);
  // No facility rows were added, yet all five kinds are listed in a fixed order. Other tests rely
  // on these positions, such as 0 for the stadium and 4 for the field.
  ASSERT_EQ(view["facilities"].size(), 5u);
  std::vector<std::string> kinds;
  for (const Json& facility : view["facilities"]) kinds.push_back(facility["kind"]);
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"stadium", "clubhouse", "indoor", "dev_center", "field"}));
  const Json& stadium = view["facilities"][0];
  EXPECT_EQ(keys(stadium), (std::vector<std::string>{
                               "kind", "label", "level", "opened_year", "condition", "effective",
                               "capacity", "upkeep", "effect", "earned", "payback", "building",
                               "renovating", "decay_year", "next", "renovation"}));
  EXPECT_EQ(stadium["opened_year"], kYear) << "a kind without a row opened this year";
  EXPECT_EQ(stadium["condition"], "new");
  EXPECT_EQ(keys(stadium["next"]),
            (std::vector<std::string>{"level", "cost", "ready_year", "upkeep", "capacity", "effect",
                                      "new_fans", "gain", "payback_seasons"}));
  EXPECT_EQ(view["boosters"], Json::array());
  EXPECT_EQ(view["staff"], Json::array());
}

// The latest books are the current ones, whatever the game year. The previous ones must be from
// exactly one year earlier: with 2027 and 2029 there is a gap, so there are none.
TEST(BudgetView, CurrentAndPreviousBooks) {
  const struct {
    std::vector<std::int64_t> years;
    std::int64_t current;
    std::optional<std::int64_t> previous;
  } cases[] = {
      {{2027, 2029}, 2029, std::nullopt},
      {{2028, 2029}, 2029, 2028},
      {{2031}, 2031, std::nullopt},  // books ahead of the game year still count as current
  };
  for (const auto& c : cases) {
    AppContext context;
    test::LeagueBuilder builder(test::open_budget_save(context));
    for (std::int64_t year : c.years) builder.add(Budget{.program_id = 1, .year = year});
    // Program 2's books are later than the player's in the first two cases, so reading them by
    // mistake would change the current year.
    builder.add(Budget{.program_id = 2, .year = 2030});
    const Json view = view_of(context);
    EXPECT_EQ(view["current"]["year"], c.current);
    // Null is turned into an empty optional before the year is read, so one comparison covers both
    // outcomes.
    EXPECT_EQ(view["previous"].is_null() ? std::nullopt
                                         : std::optional<std::int64_t>(view["previous"]["year"]),
              c.previous);
    EXPECT_EQ(view["history"].size(), c.years.size()) << "only the program's own books";
  }
}

// Today's reserves belong to the latest books, and each earlier figure is found by taking the
// later year's income off and adding its costs back: 1,000,000 - 2,500,000 + 2,300,000 = 800,000.
// The home games, demand, fans and ticket price of 2029 are not money and must stay out of the
// sum.
TEST(BudgetView, HistoryWalksTheReservesBackThroughEachYearsBooks) {
  AppContext context;
  db::Connection& connection = test::open_budget_save(context);
  test::LeagueBuilder(connection)
      .add(Budget{.program_id = 1, .year = 2028, .conference = 5})
      .add(Budget{.program_id = 1,
                  .year = 2029,
                  .development = 300'000,
                  .recruiting = 250'000,
                  .projects = 100'000,
                  .conference = 1'000'000,
                  .tickets = 500'000,
                  .postseason = 200'000,
                  .boosters = 300'000,
                  .donors = 200'000,
                  .camps = 100'000,
                  .university = 200'000,
                  .salaries = 600'000,
                  .scholarships = 400'000,
                  .upkeep = 200'000,
                  .travel = 150'000,
                  .operations = 100'000,
                  .exit_fee = 200'000,
                  .home_games = 25,
                  .demand = 1'200,
                  .fans = 1'100,
                  .ticket_price = 1'500});
  test::set_reserves(connection, 1, 1'000'000);
  const Json view = view_of(context);
  ASSERT_EQ(view["history"].size(), 2u);
  // 2,500,000 of income against 2,300,000 of costs: the year before ended 200,000 lower.
  EXPECT_EQ(view["history"][1]["reserves"], 1'000'000);
  EXPECT_EQ(view["history"][0]["reserves"], 800'000);
  EXPECT_EQ(view["history"][0]["year"], 2028);
  // The 5 marks the 2028 books, to show that the previous year's row was picked.
  EXPECT_EQ(view["previous"]["conference"], 5);
  const Json& current = view["current"];
  EXPECT_EQ(keys(current),
            (std::vector<std::string>{
                "year",       "conference", "tickets",     "postseason",   "boosters", "donors",
                "camps",      "university", "salaries",    "scholarships", "upkeep",   "travel",
                "operations", "exit_fee",   "development", "recruiting",   "projects", "home_games",
                "demand",     "fans",       "ticket_price"}));
  EXPECT_EQ(current["ticket_price"], 1'500);
  // The 21 fields of a year's books plus the reserves worked out for that year.
  EXPECT_EQ(view["history"][1].size(), 22u);
  // Follows from the 2029 books: 300,000 of development gives 58, and 250,000 of recruiting covers
  // two full 100,000s for pitches and one full 150,000 for scouts.
  EXPECT_EQ(view["development_input"], 58);
  EXPECT_EQ(view["bonus_pitches"], 2);
  EXPECT_EQ(view["bonus_scouts"], 1);
}

// The limit must apply to the result of a step, not to the income alone. If three times kMax of
// income were first cut to kMax, the step back to 2027 would give 0 instead of kMin.
TEST(BudgetView, ReservesWalkedBackSaturateInsteadOfWrapping) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  AppContext context;
  db::Connection& connection = test::open_budget_save(context);
  test::LeagueBuilder(connection)
      .add(Budget{.program_id = 1, .year = 2027})
      .add(Budget{
          .program_id = 1, .year = 2028, .conference = kMax, .tickets = kMax, .postseason = kMax})
      .add(Budget{.program_id = 1, .year = 2029, .salaries = kMax, .travel = kMax});
  test::set_reserves(connection, 1, kMax);
  const Json view = view_of(context);
  EXPECT_EQ(view["history"][2]["reserves"], kMax);
  EXPECT_EQ(view["history"][1]["reserves"], kMax) << "kMax + 2 kMax of costs stays at the top";
  EXPECT_EQ(view["history"][0]["reserves"], kMin) << "kMax - 3 kMax of income";
}

TEST(BudgetView, BoostersWithTheSeasonCloseMarks) {
  AppContext context;
  db::Connection& connection = test::open_budget_save(context);
  // Custom names stored with the game must appear in the wishes: the playoff name in "Make the Big
  // Dance" and the series_trip name in "Reach Classic".
  connection.exec(R"(UPDATE game SET naming = '{"playoff":"Big Dance","series_trip":"Classic"}')");
  test::LeagueBuilder builder(connection);
  // Boosters 1 and 3 share a capacity of 10,000, so their order rests on the id, while booster 2
  // comes first with 90,000 despite being added second.
  builder.add(Booster{.id = 1, .capacity = 10'000, .enthusiasm = 60, .wish = "postseason"});
  builder.add(Booster{.id = 2, .capacity = 90'000, .enthusiasm = 70, .wish = "cws"});
  // Carries every mark the view can show for the 2029 close: he joined in the year after it, had a
  // wish met in 2029, and has an earlier enthusiasm of 58 to compare with his 50.
  builder.add(Booster{.id = 3,
                      .capacity = 10'000,
                      .enthusiasm = 50,
                      .wish = "wins:40",
                      .joined_year = 2030,
                      .last_gift = 4'000,
                      .prior_gift = 3'000,
                      .prior_enthusiasm = 58,
                      .met_wish = "project:field",
                      .met_year = 2029});
  builder.add(
      Booster{.id = 4, .capacity = 5'000, .wish = "nonsense", .met_wish = "cws", .met_year = 2028});
  // Boosters 5 and 6 have both left program 1, a year apart, to show that only the departure in
  // the latest closed season is listed. Booster 7 belongs to the other program and must not appear
  // at all.
  builder.add(Booster{.id = 5,
                      .program_id = std::nullopt,
                      .capacity = 70'000,
                      .enthusiasm = 10,
                      .left_program = 1,
                      .left_year = 2029});
  builder.add(Booster{.id = 6, .program_id = std::nullopt, .left_program = 1, .left_year = 2028});
  builder.add(Booster{.id = 7, .program_id = 2});

  auto ids = [](const Json& rows) {
    std::vector<std::int64_t> out;
    for (const Json& row : rows) out.push_back(row["id"]);
    return out;
  };
  // Before any season: nobody departed, is new, met a wish or changed.
  Json view = view_of(context);
  EXPECT_EQ(ids(view["boosters"]), (std::vector<std::int64_t>{2, 1, 3, 4}))
      << "largest capacity first, then by id";
  EXPECT_EQ(view["departed"], Json::array());
  for (const Json& b : view["boosters"]) {
    EXPECT_EQ(b["new"], false);
    EXPECT_TRUE(b["met"].is_null());
    EXPECT_TRUE(b["enthusiasm_change"].is_null());
  }
  EXPECT_EQ(view["boosters"][0]["wish"], "Reach Classic");
  EXPECT_EQ(view["boosters"][1]["wish"], "Make the Big Dance");
  EXPECT_EQ(view["boosters"][2]["wish"], "Win 40 games");
  EXPECT_EQ(view["boosters"][3]["wish"], "") << "a stored text that is no goal";

  // This season row makes 2029 the latest close, even though it is program 2's. Nothing about the
  // boosters changes, so the marks that now appear come from the close alone.
  test::LeagueBuilder(connection).add(Season{.program_id = 2, .year = 2029});
  view = view_of(context);
  // Refers into the view, so it is taken only after the view has been replaced.
  const Json& third = view["boosters"][2];
  EXPECT_EQ(keys(third),
            (std::vector<std::string>{"id", "name", "background", "capacity", "enthusiasm", "wish",
                                      "last_gift", "prior_gift", "enthusiasm_change", "met", "new",
                                      "player_id"}));
  EXPECT_EQ(third["name"], "Bo Banks");
  // Today's 50 less the 58 stored before it.
  EXPECT_EQ(third["enthusiasm_change"], -8);
  EXPECT_EQ(third["met"], "Build: Field and Lighting");
  EXPECT_EQ(third["new"], true);
  EXPECT_EQ(third["prior_gift"], 3'000);
  EXPECT_TRUE(view["boosters"][3]["met"].is_null()) << "met at an earlier close";
  EXPECT_EQ(ids(view["departed"]), (std::vector<std::int64_t>{5}))
      << "only those who left at the latest close";
}

TEST(BudgetView, StaffDevelopmentAndWhatEachAssistantIsWorth) {
  AppContext context;
  test::LeagueBuilder builder(test::open_budget_save(context));
  // Ids run from 10 down to 5 as the ratings fall, so an order by id can't be mistaken for the
  // order of insertion or of rating.
  const std::int64_t development[] = {80, 70, 60, 50, 40, 30};
  for (std::int64_t i = 0; i < 6; ++i)
    builder.add(Coach{.id = 10 - i,
                      .program_id = 1,
                      .role = i == 0 ? "head" : "assistant",
                      .development = development[i]});
  // Rated above everyone but on another staff. Counting him would raise the average to (99 + 80 +
  // 70 + 60) / 4, about 77.
  builder.add(Coach{.id = 20, .program_id = 2, .development = 99});
  const Json view = view_of(context);
  EXPECT_EQ(view["staff_development"], 65);  // (80 + 70 + 60 + 50) / 4
  std::vector<std::pair<std::int64_t, std::int64_t>> changes;
  for (const Json& row : view["staff"]) changes.emplace_back(row["id"], row["dev_change"]);
  // Head coach first, then by id; without an assistant of the top four the fifth moves up.
  EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                         {10, 0}, {5, 0}, {6, 0}, {7, -3}, {8, -5}, {9, -8}}));
}

}  // namespace
}  // namespace app::budget
