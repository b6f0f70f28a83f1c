/*
 * Runs the step that creates a year's recruits against a save, then reads the stored rows back
 * with SQL. The step works inside a transaction owned by its caller: it sizes the class from the
 * open roster spots, stores the drawn players with their ranks, and sets the recruiting week and
 * signing wave. The tests repeat the draw and the ranking directly through the engine and compare
 * them with the stored rows. The last test covers the insertion of a single player, column by
 * column.
 */
#include "app/recruiting/recruit_class_step.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/recruiting/class_store.hpp"
#include "app/recruiting/player_store.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/recruiting/recruit_class.hpp"
#include "engine/recruiting/recruit_rankings.hpp"
#include "tests/app/recruiting/recruiting_save.hpp"

namespace app::recruiting {
namespace {

using fixture::kSeed;
using fixture::kYear;
using fixture::RecruitingSave;

// The step neither opens nor commits a transaction, so the commit here is what makes the class
// visible to the checks that follow.
void generate(RecruitingSave& save) {
  db::Transaction transaction(save.connection());
  generate_recruit_class(transaction, kSeed, kYear);
  transaction.commit();
}

TEST(RecruitClassStep, SizesTheClassFromOpenSpotsAndOpensWeekOne) {
  struct Case {
    std::vector<std::pair<int, int>> programs;  // roster limit, rostered players
    std::int64_t recruits;
  };
  // The class has 1.25 recruits per open spot, rounded to the nearest whole number. In the last
  // case the overfull roster must count as 0: subtracting its 2 extra players would leave 1 open
  // spot and a smaller class.
  const std::vector<Case> cases = {
      {{{34, 33}, {34, 33}}, 3},  // 2 open spots: 2.5 rounds up
      {{{34, 34}, {30, 32}}, 0},  // full, and over the limit counts 0 rather than -2
      {{{34, 31}, {34, 36}}, 4},  // 3 open: 3.75
  };
  for (const Case& c : cases) {
    RecruitingSave save;
    // Week 0 and wave 3 differ from the expected 1 and 0, so the checks below can pass only if the
    // step sets both, even when the class is empty.
    save.connection().exec("UPDATE game SET recruiting_week = 0, signing_wave = 3");
    std::int64_t id = 1;
    for (const auto& [limit, rostered] : c.programs) {
      save.add_program(id, 50, limit);
      save.fill_roster(id, rostered);
      ++id;
    }
    generate(save);
    EXPECT_EQ(save.count("status = 'recruit' AND hs_class = 2027 AND program_id IS NULL"),
              c.recruits);
    EXPECT_EQ(save::load_recruiting_week(save.connection()), 1);
    EXPECT_EQ(save::load_signing_wave(save.connection()), 0);
  }
}

// Two programs with 40 open spots between them, and their class of 50 generated.
void generate_class_of_fifty(RecruitingSave& save) {
  // Each program has 34 - 14 = 20 open spots, and 40 times 1.25 gives the 50 recruits.
  save.add_program(1, 50, 34);
  save.add_program(2, 50, 34);
  save.fill_roster(1, 14);
  save.fill_roster(2, 14);
  generate(save);
}

TEST(RecruitClassStep, StoresTheDrawnClassInDrawOrderWithStarsAndFrozenRanks) {
  RecruitingSave save;
  generate_class_of_fifty(save);
  // Draws the class again with the same seed, year and size. Any difference in these arguments
  // would give other players, so 50 must match the size that the step works out.
  const auto drawn =
      engine::recruiting::draw_recruit_class(engine::world::load_world_data(), kSeed, kYear, 50);
  auto rows = save.connection().prepare(
      "SELECT last_name, position, stars, potential, recruit_position, national_rank, "
      "position_rank "
      "FROM players WHERE hs_class = 2027 ORDER BY id");
  for (const auto& recruit : drawn) {
    // Ids rise in the order of insertion, so reading by id pairs each row with the recruit at the
    // same place in the draw.
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.column_text(0), recruit.player.last_name);
    EXPECT_EQ(rows.column_text(1), engine::position_name(recruit.player.position));
    EXPECT_EQ(rows.column_int(2), recruit.stars);
    EXPECT_EQ(rows.column_text(3), engine::grade_name(recruit.player.potential));
    EXPECT_EQ(rows.column_text(4), rows.column_text(1));
    EXPECT_FALSE(rows.is_null(5));
    EXPECT_FALSE(rows.is_null(6));
  }
  // The loop would miss surplus rows, so the statement must be exhausted here.
  EXPECT_FALSE(rows.step());

  // The frozen ranks are the public ranking of the stored class.
  const auto recruits = load_class_recruits(save.connection(), kYear);
  // The ranks are parallel to the loaded recruits, so comparing by index relies on the loader
  // returning them in id order, like the query below.
  const auto ranks = engine::recruiting::recruit_rankings(kSeed, recruits);
  auto stored = save.connection().prepare(
      "SELECT national_rank, position_rank FROM players WHERE hs_class = 2027 ORDER BY id");
  for (std::size_t i = 0; i < recruits.size(); ++i) {
    ASSERT_TRUE(stored.step());
    EXPECT_EQ(stored.column_int(0), ranks.national_rank[i]);
    EXPECT_EQ(stored.column_int(1), ranks.position_rank[i]);
  }
}

TEST(RecruitClassStep, PitchersHaveNoHitterRatingsAndHittersNoPitcherRatings) {
  RecruitingSave save;
  generate_class_of_fifty(save);
  // Makes sure that there are pitchers at all; without any, the count of 0 below would prove
  // nothing.
  EXPECT_GT(save.count("hs_class = 2027 AND position IN ('SP', 'RP')"), 0);
  // The conditions are joined by OR, so a single misplaced or missing rating is enough for a row
  // to count as wrong.
  EXPECT_EQ(
      save.count(
          "hs_class = 2027 AND position IN ('SP', 'RP') AND (stamina IS NULL OR iq IS NULL OR "
          "contact IS NOT NULL OR power IS NOT NULL OR eye IS NOT NULL OR speed IS NOT NULL OR "
          "c_glove IS NOT NULL OR if_glove IS NOT NULL OR of_glove IS NOT NULL OR arm IS NOT "
          "NULL)"),
      0);
  EXPECT_EQ(
      save.count(
          "hs_class = 2027 AND position NOT IN ('SP', 'RP') AND (contact IS NULL OR arm IS NULL OR "
          "stamina IS NOT NULL OR fastball IS NOT NULL OR offspeed IS NOT NULL OR control IS NOT "
          "NULL "
          "OR iq IS NOT NULL)"),
      0);
}

TEST(RecruitClassStep, TheSameSeedAndYearGiveTheSameStoredClass) {
  // Joins the columns of a row into one string. In SQL a NULL operand makes the whole joined text
  // NULL, so COALESCE picks the rating that exists: contact and arm for hitters, stamina and iq
  // for pitchers.
  const auto dump = [](RecruitingSave& save) {
    std::vector<std::string> rows;
    auto statement = save.connection().prepare(
        "SELECT first_name || last_name || position || hometown || potential || stars || "
        "national_rank || "
        "position_rank || COALESCE(contact, stamina) || COALESCE(arm, iq) FROM players WHERE "
        "hs_class = 2027 "
        "ORDER BY id");
    while (statement.step()) rows.push_back(statement.column_text(0));
    return rows;
  };
  RecruitingSave first;
  RecruitingSave second;
  generate_class_of_fifty(first);
  generate_class_of_fifty(second);
  EXPECT_EQ(dump(first), dump(second));
  // Two empty lists would also be equal, so the size is checked as well.
  EXPECT_EQ(dump(first).size(), 50u);
}

TEST(RecruitClassStep, AFailureLeavesNoHalfClass) {
  RecruitingSave save;
  save.add_program(1, 50, 34);
  // Any statement of the step failing rolls the whole class back with the caller's transaction.
  save.connection().exec(
      "CREATE TRIGGER refuse_ranks BEFORE UPDATE OF national_rank ON players "
      "BEGIN SELECT RAISE(ABORT, 'ranks refused'); END");
  {
    // The transaction ends with this block without a commit, which rolls it back. The trigger
    // fires only when ranks are written to players that already exist, so there are inserted rows
    // to undo.
    db::Transaction transaction(save.connection());
    EXPECT_THROW(generate_recruit_class(transaction, kSeed, kYear), AppError);
  }
  EXPECT_EQ(save.count("1"), 0);
  EXPECT_EQ(save::load_recruiting_week(save.connection()), 0);
}

TEST(InsertPlayer, WritesEveryColumnOfTheGeneratedPlayer) {
  RecruitingSave save;
  save.add_program(3);
  engine::world::GeneratedPlayer player;
  player.first_name = "Ada";
  player.last_name = "Lowe";
  player.position = engine::Position::ReliefPitcher;
  player.bats = "S";
  player.throws = "L";
  player.hs_class = 2029;
  player.hometown = "Waco";
  player.home_state = "TX";
  player.home_lat = 31.55;
  player.home_lon = -97.15;
  player.potential = engine::Grade::BPlus;
  // For a pitcher the five values are stamina, fastball, offspeed, control and iq, in that order.
  // They all differ, so a swapped column would show.
  player.ratings = {210, 420, 530, 640, 790};
  db::Connection& connection = save.connection();
  const std::int64_t id = insert_player(connection, 3, "rostered", player);
  auto row = connection.prepare(
      "SELECT program_id, status, first_name, last_name, position, bats, throws, hs_class, "
      "hometown, home_state, "
      "home_lat, home_lon, potential, stamina, fastball, offspeed, control, iq, stars FROM players "
      "WHERE id = ?1");
  row.bind(1, id);
  ASSERT_TRUE(row.step());
  EXPECT_EQ(row.column_int(0), 3);
  const std::vector<std::string> texts = {"rostered", "Ada", "Lowe", "RP", "S", "L"};
  // Column 0 is the program id, so the texts start one column later.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(row.column_text(i + 1), texts[static_cast<std::size_t>(i)]);
  EXPECT_EQ(row.column_int(7), 2029);
  EXPECT_EQ(row.column_text(8), "Waco");
  EXPECT_EQ(row.column_text(9), "TX");
  EXPECT_DOUBLE_EQ(row.column_double(10), 31.55);
  EXPECT_DOUBLE_EQ(row.column_double(11), -97.15);
  EXPECT_EQ(row.column_text(12), "B+");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(row.column_int(13 + i), player.ratings[static_cast<std::size_t>(i)]);
  // insert_player leaves the stars empty; they are not part of the generated player.
  EXPECT_TRUE(row.is_null(18));

  // Without a program the column must hold NULL and not 0, as the count below checks.
  const std::int64_t recruit = insert_player(connection, std::nullopt, "recruit", player);
  EXPECT_EQ(recruit, id + 1);
  EXPECT_EQ(save.count("program_id IS NULL AND status = 'recruit'"), 1);
}

}  // namespace
}  // namespace app::recruiting
