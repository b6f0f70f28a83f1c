/*
 * Checks the step that opens a year's books: it turns the save's seasons, games, staff, facilities
 * and boosters into one budget row per program, moves the result into the reserves, lets computer
 * programs spend and refills the pool of free coaches. The tests seed a save, run the step in a
 * transaction and read the tables back. One test works through each line of a single program's
 * books, others isolate one rule, and the last two use a league of four programs to pin the seeded
 * results and to show that a failure rolls everything back.
 */
#include "app/budget/books_step.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/budget/budget_store.hpp"
#include "app/error.hpp"
#include "app/save/rules_store.hpp"
#include "engine/finance/budget_lines.hpp"
#include "engine/finance/facility_rules.hpp"
#include "engine/finance/program_location.hpp"
#include "tests/app/budget/budget_save.hpp"
#include "tests/app/budget/money_snapshot.hpp"
#include "tests/support/sql_rows.hpp"

namespace app::budget {
namespace {

using test::kYear;
using namespace test::league;

// Without an argument no program belongs to a player, so both programs of the save are run by the
// computer. The seed is fixed because the step draws random numbers.
save::GameRow game_row(std::optional<std::int64_t> player = std::nullopt) {
  return {.seed = 42,
          .year = kYear,
          .phase = engine::Phase::ProgramInvestment,
          .user_program_id = player};
}

// Commits on success. If the step throws, the commit is skipped and the transaction rolls back
// while the error travels on to the test.
void open_books(db::Connection& connection, const save::GameRow& game) {
  db::Transaction transaction(connection);
  open_new_books(transaction, game);
  transaction.commit();
}

// An id without a program row matches nothing and raises no error, so the caller must pass a
// program that the save holds.
void set_money(db::Connection& connection, std::int64_t program, std::int64_t reserves,
               std::optional<std::int64_t> grant) {
  auto update =
      connection.prepare("UPDATE programs SET reserves = ?2, university_grant = ?3 WHERE id = ?1");
  update.bind_all(program, reserves, grant);
  update.run();
}

// Enough free coaches that the pool is not topped up, so only the programs' rows change.
void fill_pool(test::LeagueBuilder& builder, Id first_id, std::int64_t count) {
  // Ids count up from first_id. The callers start at 1000 to stay clear of the coaches they add by
  // hand with ids 1 and 2.
  for (std::int64_t i = 0; i < count; ++i)
    builder.add(Coach{.id = first_id + i, .role = "assistant"});
}

// Expects books for exactly one year. The size check doesn't stop the test, so an empty history
// yields default lines instead of calling back() on an empty vector.
engine::finance::BudgetLines books_of(db::Connection& connection, std::int64_t program) {
  const auto history = load_budget_history(connection, program);
  EXPECT_EQ(history.size(), 1u);
  return history.empty() ? engine::finance::BudgetLines{} : history.back();
}

TEST(OpenNewBooks, WritesTheSeasonsLinesFromTheSave) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder builder(connection);
  fill_pool(builder, 1000, kFreeCoachPool);
  // Most kinds of row come with a decoy that must not count: a 40-0 season, a bracket and a game
  // of the year before, an unplayed game, a booster without a program, an incoming and a departed
  // player. A step that forgot to filter by year, program or status would shift one of the sums
  // below.
  builder.add(Season{.program_id = 1, .year = kYear, .w = 10, .l = 10, .finish = "champion"})
      .add(Season{.program_id = 1, .year = kYear - 1, .w = 40, .l = 0})
      .add(Bracket{.id = 1, .year = kYear, .stage = "regional", .field = {1, 2}})
      .add(Bracket{.id = 2, .year = kYear, .stage = "super", .field = {1, 2}})
      .add(Bracket{.id = 3, .year = kYear - 1, .stage = "super", .field = {2, 1}})
      .add(Facility{1, "stadium", 1, kYear - 10})
      .add(Facility{1, "field", 3, kYear - 20})
      .add(Game{.year = kYear, .home_id = 1, .away_id = 2, .home_runs = 3, .away_runs = 1})
      .add(Game{.year = kYear,
                .stage = "regional",
                .bracket_id = 1,
                .home_id = 1,
                .away_id = 2,
                .home_runs = 0,
                .away_runs = 1})
      .add(Game{.year = kYear, .home_id = 1, .away_id = 2})  // not played
      .add(Game{.year = kYear, .home_id = 2, .away_id = 1, .home_runs = 3, .away_runs = 1})
      .add(Game{.year = kYear - 1, .home_id = 1, .away_id = 2, .home_runs = 3, .away_runs = 1})
      .add(Booster{.program_id = 1, .capacity = 100'000, .enthusiasm = 50})
      .add(Booster{.program_id = 1, .capacity = 10'000, .enthusiasm = 100})
      .add(Booster{.program_id = std::nullopt, .capacity = 900'000})
      .add(Coach{.id = 1, .program_id = 1, .salary = 300'000})
      .add(Coach{.id = 2, .program_id = 1, .role = "assistant", .salary = 90'000})
      .add(Player{.program_id = 1, .hs_class = kYear - 1})
      .add(Player{.program_id = 1, .hs_class = kYear - 3})
      .add(Player{.program_id = 1, .hs_class = kYear})  // an incoming class
      .add(Player{.program_id = 1, .status = "departed", .hs_class = kYear - 2});
  // The invite was accepted in 2028, two years before the books, so its exit fee is still being
  // paid off. The fee doesn't divide evenly by five, which brings the rounding of an instalment
  // into the test.
  connection.exec(
      "INSERT INTO conferences (id, name, abbrev) VALUES (2, 'East', 'E');"
      "INSERT INTO conference_invites (year, program_id, conference_id, from_conference_id, "
      "swap_id, exit_fee, status) VALUES (2028, 1, 1, 2, 2, 1000003, 'accepted');");
  set_money(connection, 1, 5'000'000, 150'000);

  open_books(connection, game_row(1));

  const auto b = books_of(connection, 1);
  EXPECT_EQ(b.year, kYear);
  // Program 1 has prestige 50 and program 2 has 40, the same values as in the locations further
  // down, hence the mean of 45.
  EXPECT_EQ(b.conference, 1'000'000) << "mean prestige 45 of programs 1 and 2";
  // The regular game and the regional game at home count. The unplayed one, the away game and last
  // year's game don't.
  EXPECT_EQ(b.home_games, 2) << "played home games of the year, every stage";
  EXPECT_EQ(b.demand, 3'250);
  EXPECT_EQ(b.fans, 2'500);
  EXPECT_EQ(b.ticket_price, 1'150) << "a field of level 3 aged 20 adds 2.50";
  // The price is in cents and the takings are not: 2 home games x 2,500 fans x 11.50 = 57,500.
  EXPECT_EQ(b.tickets, 57'500);
  EXPECT_EQ(b.operations, 10'000);
  EXPECT_EQ(b.postseason, 1'350'000);
  // The first booster gives 60,000 and the second 10,000, the same amounts that appear as
  // last_gift at the end of the test.
  EXPECT_EQ(b.boosters, 60'000 + 10'000);
  EXPECT_EQ(b.donors, 220'000);
  // Effective levels: stadium 1, field 3 less 1 for its age, the rest 0.
  EXPECT_EQ(b.camps, 25'000 + 125'000 + 15'000 * 3);
  // The head coach's 300,000 and the assistant's 90,000. The free coaches in the pool add nothing.
  EXPECT_EQ(b.salaries, 390'000);
  EXPECT_EQ(b.scholarships, 40'000);
  // Upkeep goes by the level as built, so the field is charged at level 3 although its age lowers
  // it to 2 for the camps.
  EXPECT_EQ(b.upkeep,
            engine::finance::facility_upkeep(engine::finance::FacilityKind::Stadium, 1) +
                engine::finance::facility_upkeep(engine::finance::FacilityKind::Field, 3));
  const engine::finance::ProgramLocation alder{1, 1, 50, 30.2, -97.7};
  const engine::finance::ProgramLocation birch{2, 1, 40, 43.6, -116.2};
  // One trip is expected, to program 2, for the away game played this year. The check after it
  // makes sure that the matching costs are a real distance cost and not two zeros.
  EXPECT_EQ(b.travel, engine::finance::travel_cost(alder, std::vector{birch}));
  EXPECT_GT(b.travel, 60'000);
  // A fifth of 1,000,003 is 200,000.6, and the fraction is dropped.
  EXPECT_EQ(b.exit_fee, 200'000) << "the instalment of a fee accepted two years ago";
  EXPECT_EQ(b.university, 150'000);
  EXPECT_EQ(std::tie(b.development, b.recruiting, b.projects), std::make_tuple(0, 0, 0))
      << "the player's program makes no plan";

  // The year's result goes to the reserves; the gifts move along.
  const std::int64_t net = engine::finance::margin(b);
  // With no spending lines for the player's program, the margin is the whole change of the
  // reserves.
  EXPECT_EQ(load_reserves(connection, 1), 5'000'000 + net);
  // For the program's two boosters the old last_gift of 0 becomes prior_gift and the new gift
  // takes its place. The booster without a program keeps a null prior_gift, which shows that his
  // row was passed over.
  EXPECT_EQ((test::rows_of<std::int64_t, std::optional<std::int64_t>>(
                connection, "SELECT last_gift, prior_gift FROM boosters ORDER BY id")),
            (std::vector<std::tuple<std::int64_t, std::optional<std::int64_t>>>{
                {60'000, 0}, {10'000, 0}, {0, std::nullopt}}));
}

// Both programs get the same old stadium, the same reserves and the same grant, so the difference
// in spending comes from who runs them and not from what they can afford.
TEST(OpenNewBooks, ComputerProgramsSpendWhileThePlayerDecidesLater) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder builder(connection);
  fill_pool(builder, 1000, kFreeCoachPool);
  // Program 2 has an old stadium worth renovating and money to do it.
  builder.add(Facility{2, "stadium", 2, kYear - 30}).add(Facility{1, "stadium", 2, kYear - 30});
  builder.add(Season{.program_id = 2, .year = kYear, .w = 30, .l = 20});
  set_money(connection, 1, 20'000'000, 150'000);
  set_money(connection, 2, 20'000'000, 150'000);

  {
    // Starting a project runs inside the same transaction as everything else.
    db::Transaction transaction(connection);
    open_new_books(transaction, game_row(1));
    transaction.commit();
  }

  const auto player = books_of(connection, 1);
  EXPECT_EQ(player.development + player.recruiting + player.projects, 0);
  // margin() leaves out development, recruiting and projects. That makes no difference here, where
  // all three are 0, but they have to be subtracted separately for program 2 below.
  EXPECT_EQ(load_reserves(connection, 1), 20'000'000 + engine::finance::margin(player));

  const auto computer = books_of(connection, 2);
  EXPECT_GT(computer.development, 0);
  EXPECT_GT(computer.recruiting, 0);
  // The full price of renovating a level 2 stadium is booked in the year the project starts.
  EXPECT_EQ(computer.projects,
            engine::finance::renovation_cost(engine::finance::FacilityKind::Stadium, 2));
  // The single row belongs to program 2. Program 1 has an equally old stadium, yet no project is
  // started for it.
  EXPECT_EQ((test::rows_of<std::int64_t, std::string, std::int64_t>(
                connection, "SELECT program_id, kind, renovation FROM projects")),
            (std::vector<std::tuple<std::int64_t, std::string, std::int64_t>>{{2, "stadium", 1}}));
  // Every change of the spending lines is matched by the reserves.
  EXPECT_EQ(load_reserves(connection, 2), 20'000'000 + engine::finance::margin(computer) -
                                              computer.development - computer.recruiting -
                                              computer.projects);
}

TEST(OpenNewBooks, LeaguesWithPromotionPayAFlatTravelLine) {
  auto connection = test::make_budget_save();
  test::LeagueBuilder builder(connection);
  fill_pool(builder, 1000, kFreeCoachPool);
  {
    db::Transaction transaction(connection);
    // Only promotion differs from the default rules. The rules are committed first because
    // open_books starts a transaction of its own.
    engine::Rules rules;
    rules.promotion = 2;
    save::store_rules(transaction, rules);
    transaction.commit();
  }
  open_books(connection, game_row());
  // Neither program has played a game, so a cost based on trips could not explain the equal
  // amounts.
  EXPECT_EQ(books_of(connection, 1).travel, 175'000);
  EXPECT_EQ(books_of(connection, 2).travel, 175'000);
}

TEST(OpenNewBooks, TopsUpThePoolOfFreeCoachesTo150) {
  // The 149 case is the sharp one: if the coach at a program or the retired one counted as free,
  // the pool would already look full and nobody would be added.
  const struct { std::int64_t free, added; } cases[] = {{149, 1}, {150, 0}, {0, 150}};
  for (const auto& c : cases) {
    auto connection = test::make_budget_save();
    test::LeagueBuilder builder(connection);
    fill_pool(builder, 1000, c.free);
    // Neither coaches at a program nor retired ones count.
    builder.add(Coach{.id = 1, .program_id = 1, .role = "assistant"});
    builder.add(Coach{.id = 2, .role = "assistant", .retired = true});
    open_books(connection, game_row());
    // New coaches are recognised by their debut in the coming year, so this finds them without
    // relying on their ids.
    const auto added = test::rows_of<std::optional<std::int64_t>, std::string, std::int64_t,
                                     std::int64_t, std::int64_t>(
        connection,
        "SELECT program_id, role, debut, original, recruiting FROM coaches WHERE debut = ?1",
        kYear + 1);
    EXPECT_EQ(static_cast<std::int64_t>(added.size()), c.added) << c.free;
    for (const auto& [program, role, debut, original, recruiting] : added) {
      EXPECT_EQ(program, std::nullopt);
      EXPECT_EQ(role, "assistant");
      EXPECT_EQ(debut, kYear + 1);
      EXPECT_EQ(original, 0);
      EXPECT_TRUE(recruiting >= 1 && recruiting <= 99);
    }
  }
}

// Four programs in two conferences, with staff, boosters, facilities and a season each.
db::Connection seeded_league() {
  auto connection = db::Connection::open_memory();
  db::apply_migrations(connection);
  test::LeagueBuilder builder(connection);
  test::add_four_programs(builder);
  builder.add(
      GameRow{.seed = 7, .year = kYear, .phase = "program_investment", .user_program_id = 10});
  std::int64_t coach = 1;
  for (Id program : {10, 11, 20, 21}) {
    // Deriving the values from the program id makes the four differ without any randomness:
    // program 10 goes 10-27 and program 21 goes 21-30, with stadiums of level 2 and 1 that are 10
    // and 21 years old.
    builder.add(Season{.program_id = program, .year = kYear, .w = program, .l = 30 - program % 7});
    builder.add(Facility{program, "stadium", program % 4, kYear - program});
    builder.add(Facility{program, "dev_center", 2, kYear - 16});
    builder.add(
        Booster{.program_id = program, .capacity = program * 10'000, .enthusiasm = program});
    // The first coach of each program is the head coach. Salaries run 60,000, 80,000, 100,000 and
    // 120,000, so each staff costs 360,000.
    for (int i = 0; i < 4; ++i)
      builder.add(Coach{.id = coach++,
                        .program_id = program,
                        .role = i == 0 ? "head" : "assistant",
                        .recruiting = 40 + program % 9 + i,
                        .salary = 60'000 + i * 20'000});
  }
  // Reserves run from 4,000,000 for program 10 to 8,400,000 for program 21. By id % 3, program 10
  // is win_now, 11 and 20 are frugal and 21 is builder, so the computer programs cover two
  // personas.
  connection.exec(
      "UPDATE programs SET reserves = id * 400000, persona = CASE id % 3 WHEN 0 THEN "
      "'builder' WHEN 1 THEN 'win_now' ELSE 'frugal' END");
  return connection;
}

// The two saves are separate databases built from the same values, so a result that depended on
// anything outside the save could differ between them.
TEST(OpenNewBooks, ASeededLeagueGivesTheSameRowsEveryRun) {
  auto first = seeded_league();
  auto second = seeded_league();
  open_books(first, save::load_game_row(first));
  open_books(second, save::load_game_row(second));
  EXPECT_EQ(test::money_snapshot(first), test::money_snapshot(second));
  // The pool's first new coach, pinned: the draws follow the save's seed and the year.
  EXPECT_EQ(
      (test::rows_of<std::string, std::string, std::int64_t, std::int64_t, std::int64_t>(
          first,
          "SELECT first_name, last_name, recruiting, scouting, development FROM coaches "
          "WHERE program_id IS NULL ORDER BY id LIMIT 1")),
      (std::vector<std::tuple<std::string, std::string, std::int64_t, std::int64_t, std::int64_t>>{
          {"Nicolas", "Moore", 51, 57, 28}}));
  // The computer programs' plans and every program's money afterwards, pinned; program 10 is
  // the player's and spends nothing yet.
  using Money = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t, std::optional<std::int64_t>>;
  // For program 11 the reserves go from 4,400,000 to 4,535,049 after spending 203,092 + 152,319 +
  // 525,000 = 880,411, so its margin was 1,015,460. The last column is the grant left on the
  // program after the step, not the 150,000 already booked in this year's row.
  EXPECT_EQ((test::rows_of<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                           std::int64_t, std::optional<std::int64_t>>(
                first,
                "SELECT b.program_id, b.university, b.development, b.recruiting, b.projects, "
                "p.reserves, p.university_grant FROM budgets b JOIN programs p ON p.id = "
                "b.program_id ORDER BY b.program_id")),
            (std::vector<Money>{{10, 150'000, 0, 0, 0, 5'168'199, 0},
                                {11, 150'000, 203'092, 152'319, 525'000, 4'535'049, 0},
                                {20, 150'000, 454'653, 340'989, 525'000, 7'722'364, 0},
                                {21, 150'000, 300'319, 180'191, 525'000, 8'366'629, 7'000}}));
}

TEST(OpenNewBooks, AFailureLeavesNothingBehind) {
  auto connection = seeded_league();
  // Program 21 already has books for the year: its insert fails after the others were written.
  test::LeagueBuilder(connection).add(Budget{.program_id = 21, .year = kYear});
  // Taken after the conflicting row is added, so that row belongs to the state that must survive.
  const std::string before = test::money_snapshot(connection);
  const save::GameRow game = save::load_game_row(connection);
  {
    db::Transaction transaction(connection);
    // The transaction is never committed, and the rollback comes when the block ends. The snapshot
    // therefore has to be compared after the block, not inside it.
    EXPECT_THROW(open_new_books(transaction, game), AppError);
  }
  EXPECT_EQ(test::money_snapshot(connection), before);
}

}  // namespace
}  // namespace app::budget
