/*
 * Runs close_signing on small hand-built saves and reads the result back with SQL. The cases cover
 * the walk-ons that fill short rosters, the leftover recruits marked unsigned, the move to
 * recruiting week 6 and the error for an unknown position. To check the walk-ons themselves, a
 * test generates them again from the same random stream and compares both sides as lines of text,
 * so the arguments and the order of rows must match exactly.
 */
#include "app/recruiting/close_signing_step.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/save/game_row_store.hpp"
#include "engine/rng.hpp"
#include "engine/world/recruit.hpp"
#include "tests/app/recruiting/recruiting_save.hpp"

namespace app::recruiting {
namespace {

using fixture::kYear;
using fixture::RecruitingSave;

// Commits before returning, because a transaction that goes out of scope uncommitted is rolled
// back and the checks would see an untouched save.
void close(RecruitingSave& save) {
  db::Transaction transaction(save.connection());
  close_signing(transaction, save::load_game_row(save.connection()));
  transaction.commit();
}

// Program 1 has 30 of 35 players and gets 35 - 30 = 5. Program 2 is exactly full, and program 3 is
// two over its 30, which must count as no need rather than a negative one.
TEST(CloseSigning, FillsShortRostersWithRosteredWalkOnsOfTheClassYear) {
  RecruitingSave save;
  save.add_program(1, 50, 35);
  save.add_program(2, 50, 35);
  save.add_program(3, 50, 30);
  save.fill_roster(1, 30);
  save.fill_roster(2, 35);
  save.fill_roster(3, 32);
  save.connection().exec("UPDATE game SET recruiting_week = 5");
  close(save);
  EXPECT_EQ(save.count("program_id = 1 AND hs_class = 2027"), 5);
  EXPECT_EQ(
      save.count("program_id = 1 AND hs_class = 2027 AND status = 'rostered' AND stars IS NULL AND "
                 "national_rank IS NULL"),
      5);
  EXPECT_EQ(save.count("program_id = 2 AND hs_class = 2027"), 0);
  EXPECT_EQ(save.count("program_id = 3 AND hs_class = 2027"), 0);
  EXPECT_EQ(save::load_recruiting_week(save.connection()), 6);

  // Program 1 now stands at 35, so its need is 0, and the week must stay at 6 instead of moving on
  // to 7.
  close(save);
  EXPECT_EQ(save.count("hs_class = 2027"), 5) << "a second run adds nobody";
  EXPECT_EQ(save::load_recruiting_week(save.connection()), 6);
}

// Only a player who is still a recruit and belongs to the closing class changes status; a signed
// player and a recruit of the next class stay as they are.
TEST(CloseSigning, LeftoverRecruitsOfTheYearBecomeUnsigned) {
  RecruitingSave save;
  save.add_program(1, 50, 2);
  const std::int64_t signed_one = save.add_player(1, "rostered", "C", kYear, 500, 4);
  const std::int64_t left_over = save.add_player(std::nullopt, "recruit", "SS", kYear, 500, 2);
  const std::int64_t next_class = save.add_player(std::nullopt, "recruit", "SS", kYear + 1, 500, 2);
  save.fill_roster(1, 1);
  close(save);
  const auto status = [&](std::int64_t id) {
    auto statement = save.connection().prepare("SELECT status FROM players WHERE id = ?1");
    statement.bind(1, id);
    EXPECT_TRUE(statement.step());
    return statement.column_text(0);
  };
  EXPECT_EQ(status(signed_one), "rostered");
  EXPECT_EQ(status(left_over), "unsigned");
  EXPECT_EQ(status(next_class), "recruit");
}

// The walk-ons a program of this prestige would get from its own stream.
std::vector<engine::world::GeneratedPlayer> expected_walk_ons(
    std::int64_t program, std::int32_t quality, std::size_t n,
    engine::world::PositionCounts counts) {
  // The stream is keyed by class year and program id. The seed 42 and the position 30.0, -97.0
  // must agree with the save the fixture builds, or the players come out different.
  engine::Rng rng =
      engine::derive_stream(42, engine::kTagWalkOns, {2027, static_cast<std::uint64_t>(program)});
  return engine::world::generate_local_players(engine::world::load_world_data(), counts, n, quality,
                                               2027, 30.0, -97.0, rng);
}

std::vector<std::string> stored_walk_ons(RecruitingSave& save, std::int64_t program) {
  // Contact is null for a pitcher, so COALESCE falls back to stamina, the first rating of his set,
  // to match ratings[0] in describe. Ordering by id gives the order of insertion, which must be
  // the order of generation.
  auto statement = save.connection().prepare(
      "SELECT first_name || ' ' || last_name || ' ' || position || ' ' || COALESCE(contact, "
      "stamina) "
      "FROM players WHERE program_id = ?1 AND hs_class = 2027 ORDER BY id");
  statement.bind(1, program);
  std::vector<std::string> rows;
  while (statement.step()) rows.push_back(statement.column_text(0));
  return rows;
}

std::vector<std::string> describe(const std::vector<engine::world::GeneratedPlayer>& players) {
  std::vector<std::string> rows;
  for (const auto& p : players)
    rows.push_back(p.first_name + " " + p.last_name + " " +
                   std::string(engine::position_name(p.position)) + " " +
                   std::to_string(p.ratings[0]));
  return rows;
}

// Prestige -3 is raised to 0, 120 is cut to 99 and 64 passes unchanged. The roster of 3 already
// holds one catcher, so the generator is asked for 2 players with a count of 1 in slot 0.
TEST(CloseSigning, WalkOnQualityIsPrestigeHeldTo0Through99) {
  struct Case {
    std::int64_t prestige;
    std::int32_t quality;
  };
  for (const Case& c : {Case{-3, 0}, Case{120, 99}, Case{64, 64}}) {
    RecruitingSave save;
    save.add_program(5, c.prestige, 3);
    save.fill_roster(5, 1, "C");
    close(save);
    engine::world::PositionCounts counts{};
    counts[0] = 1;
    EXPECT_EQ(stored_walk_ons(save, 5), describe(expected_walk_ons(5, c.quality, 2, counts)))
        << "prestige " << c.prestige;
  }
}

// Program 2 needs 10 - 4 = 6 walk-ons in the crowded save. If programs shared one stream, those
// draws would shift the players of program 4.
TEST(CloseSigning, EachProgramsWalkOnsIgnoreWhatOtherProgramsNeed) {
  RecruitingSave alone;
  alone.add_program(4, 50, 3);
  close(alone);

  RecruitingSave crowded;
  crowded.add_program(2, 70, 10);
  crowded.add_program(4, 50, 3);
  crowded.fill_roster(2, 4);
  close(crowded);
  EXPECT_EQ(stored_walk_ons(alone, 4), stored_walk_ons(crowded, 4));
  // Rules out two empty lists passing as equal.
  EXPECT_EQ(stored_walk_ons(alone, 4).size(), 3u);
}

TEST(CloseSigning, AnUnknownRosteredPositionIsADamagedSaveAndWritesNothing) {
  RecruitingSave save;
  save.add_program(1, 50, 5);
  save.add_player(1, "rostered", "XX", kYear - 1);
  save.add_player(std::nullopt, "recruit", "SS", kYear, 500, 2);
  {
    db::Transaction transaction(save.connection());
    try {
      close_signing(transaction, save::load_game_row(save.connection()));
      FAIL() << "no error";
    } catch (const AppError& error) {
      EXPECT_EQ(error.message(), "save file is damaged: unknown position: XX");
    }
  }
  // Program 1 is short of players and a recruit of the year is left over, so a run that got
  // through would have changed both counts. They are read after the uncommitted transaction has
  // ended.
  EXPECT_EQ(save.count("status = 'unsigned'"), 0);
  EXPECT_EQ(save.count("hs_class = 2027 AND stars IS NULL"), 0);
}

}  // namespace
}  // namespace app::recruiting
