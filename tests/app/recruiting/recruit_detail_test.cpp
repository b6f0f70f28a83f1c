// The recruit detail through the recruit command.
#include <gtest/gtest.h>

#include "app/recruiting/snapshot_store.hpp"
#include "engine/recruiting/scouting.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

using fixture::DeskLeague;
using fixture::kSeed;

Json id_arg(std::int64_t id) { return Json{{"id", id}}; }

// Twelve programs; recruit 100's interest is set by pitch gains so that program k stands at
// place `place_of(k)`.
class RaceDetail : public ::testing::Test {
 protected:
  // The snapshot is loaded before the loop adds pitches, so interest_of gives a program's score
  // without them, and a gain of target minus that score lands the total exactly on the target. For
  // build(7, 5) the order is 1, 2, 3, 4, 7, 5, 6, 8 and so on, and program 7, at index 4, ends at
  // 1200 - 400 = 800.
  void build(std::int64_t player, std::int64_t player_place) {
    for (std::int64_t id = 1; id <= 12; ++id) {
      league.add_program(id);
      league.add_coach(id, id, "head");
    }
    league.add_recruit(100);
    const auto snapshot = load_recruiting_snapshot(league.connection());
    // Places 1..12 by interest 1200, 1100, ...; the player's program takes `player_place`.
    std::vector<std::int64_t> others;
    for (std::int64_t id = 1; id <= 12; ++id)
      if (id != player) others.push_back(id);
    std::vector<std::int64_t> order = others;
    // player_place counts from 1 and has to lie within 1 to 12; 12 inserts at the end of the
    // eleven others.
    order.insert(order.begin() + (player_place - 1), player);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::int64_t program = order[k];
      // Recruit 100 is the only recruit in the save, so his index in the snapshot is 0.
      const std::int32_t base = snapshot.interest_of(0, snapshot.program_index(program));
      league.add_pitch(100, program, program, 1200 - 100 * static_cast<std::int64_t>(k) - base);
    }
    league.set_player_program(player);
  }
  DeskLeague league;
};

TEST_F(RaceDetail, TheTopTenComeInOrderWithThePlayersProgramAmongThem) {
  build(7, 5);
  const Json detail = league.value("recruit", id_arg(100));
  ASSERT_EQ(detail["top"].size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    const Json& entry = detail["top"][k];
    // Ranks count from 1 while the array counts from 0, so index 4 holds rank 5.
    EXPECT_EQ(entry["rank"], k + 1);
    EXPECT_EQ(entry["total"], 1200 - 100 * static_cast<int>(k));
    const Json& parts = entry["parts"];
    // The five baseline parts and the pitch gains must add up to the total, so a new source of
    // interest has to appear in the entry as well or this sum breaks.
    EXPECT_EQ(parts["prestige"].get<int>() + parts["location"].get<int>() +
                  parts["playing_time"].get<int>() + parts["fit"].get<int>() +
                  parts["facilities"].get<int>() + entry["pitches"].get<int>(),
              entry["total"].get<int>());
  }
  EXPECT_EQ(detail["top"][4]["program_id"], 7);
  EXPECT_EQ(detail["top"][4]["school"], "School 7");
  // The player's program is already one of the ten rows, so it is not sent a second time under
  // "mine".
  EXPECT_TRUE(detail["mine"].is_null());
  EXPECT_EQ(detail["recruit"]["rank"], 5);
}

TEST_F(RaceDetail, OutsideTheTopTenThePlayersProgramComesApart) {
  build(3, 12);
  const Json detail = league.value("recruit", id_arg(100));
  ASSERT_EQ(detail["top"].size(), 10u);
  ASSERT_FALSE(detail["mine"].is_null());
  EXPECT_EQ(detail["mine"]["program_id"], 3);
  EXPECT_EQ(detail["mine"]["rank"], 12);
  EXPECT_EQ(detail["mine"]["rank"], detail["recruit"]["rank"]);
  // Place 12 has index 11, which gives 1200 - 1100 = 100.
  EXPECT_EQ(detail["mine"]["total"], 100);
}

// A pitch that draws the player level with several schools: the detail read before it must tell
// where he will stand after it, in the race's own order of equal totals.
TEST(RecruitDetail, ItsTieBreakForetellsTheRankAPitchMakesLevel) {
  DeskLeague league;
  constexpr std::int64_t kPrograms = 8;
  for (std::int64_t id = 1; id <= kPrograms; ++id) {
    league.add_program(id);
    league.add_coach(id, id, "head");
  }
  league.add_recruit(100);
  const auto snapshot = load_recruiting_snapshot(league.connection());
  // Every school at 500; the player's program 1 at 470 until its pitch of 30.
  for (std::int64_t id = 1; id <= kPrograms; ++id) {
    // As in build, the baseline is read from a snapshot older than the pitches, so subtracting it
    // makes the totals exact; a total one point off would leave no tie to test.
    const std::int32_t base = snapshot.interest_of(0, snapshot.program_index(id));
    league.add_pitch(100, id, id, (id == 1 ? 470 : 500) - base);
  }
  league.set_player_program(1);

  const Json before = league.value("recruit", id_arg(100));
  // 470 lies below the seven schools at 500, so the player starts eighth of eight.
  ASSERT_EQ(before["recruit"]["rank"], kPrograms);
  // Stays -1 if no row belongs to program 1, which the assertion after the loop catches. Eight
  // programs fit within the ten rows of "top", so the player's row should be there.
  std::int64_t mine = -1;
  for (const Json& row : before["top"])
    if (row["program_id"] == 1) mine = row["tie"].get<std::int64_t>();
  ASSERT_GE(mine, 0);
  // Counts the schools that stay ahead once the totals are equal: the greater tie value stands
  // higher. With two such schools the player would land third.
  std::int64_t above = 0;
  for (const Json& row : before["top"]) {
    // back() is the last value of the row, and Json keeps its keys in the order they were written,
    // so this pins the place of "tie" within the row.
    EXPECT_EQ(row.back(), row["tie"]) << "the tie-break comes last";
    if (row["program_id"] != 1 && row["tie"].get<std::int64_t>() > mine) ++above;
  }
  // If the other seven all had a greater tie value, the player would be eighth before and after
  // the pitch, and the test could not tell a working tie-break from none.
  ASSERT_LT(above, kPrograms - 1) << "the fixture needs a school the player passes on the tie";

  // 470 + 30 = 500, level with the other seven, so from here the tie value alone decides the rank.
  league.add_pitch(100, 1, 1, 30, 2);
  const Json after = league.value("recruit", id_arg(100));
  EXPECT_EQ(after["recruit"]["interest"], 500);
  EXPECT_EQ(after["recruit"]["rank"], above + 1);
}

TEST(RecruitDetail, KeysAndThePitchHistory) {
  DeskLeague league;
  league.add_program(1);
  league.add_program(2);
  league.add_coach(1, 1, "head", 50, 50, "Ash");
  league.add_coach(2, 1, "assistant", 50, 50, "Birch");
  league.add_recruit(100);
  league.add_recruit(101);
  // The week 2 pitch is stored before the week 1 pitch, so the expected history, week 1 first,
  // shows that it is ordered by week and not by insertion.
  league.add_pitch(100, 1, 2, 6, 2, true);
  league.add_pitch(100, 1, 1, 11, 1);
  // Program 2's pitch names coach 1, who is on program 1's staff; a history picked by coach
  // instead of by program would show this row too.
  league.add_pitch(100, 2, 1, 40, 1);
  league.set_player_program(1);
  const Json detail = league.value("recruit", id_arg(100));
  std::vector<std::string> keys;
  for (const auto& item : detail.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"recruit", "bats", "throws", "ratings", "top", "mine",
                                            "pitches", "reach"}));
  // The nested "recruit" object must match the row of the recruits list, so the two answers have
  // to change together.
  EXPECT_EQ(detail["recruit"], league.value("recruits")[0]);
  EXPECT_EQ(detail["bats"], "R");
  EXPECT_EQ(detail["top"].size(), 2u) << "fewer than ten programs: all of them";
  EXPECT_TRUE(detail["mine"].is_null());
  // Comparing the dumped text checks the order of the keys as well as their values.
  EXPECT_EQ(detail["pitches"].dump(), R"([{"week":1,"coach":"Ann Ash","gain":11,"busted":false},)"
                                      R"({"week":2,"coach":"Ann Birch","gain":6,"busted":true}])");
  // A recruit without pitches answers an empty array, not null.
  EXPECT_EQ(league.value("recruit", id_arg(101))["pitches"], Json::array());
}

TEST(RecruitDetail, RatingsShowOnlyOnceScouted) {
  // Recruits whose report window starts 2 and 4 below their true overall of 62.
  auto id_with_offset = [](std::int64_t from, std::int32_t offset) {
    // Tries ids upwards until the view's low end fits, with no upper bound, so an offset the view
    // never gives would loop forever. The result depends on kSeed being the seed of the save.
    for (std::int64_t id = from;; ++id) {
      const std::vector<std::int32_t> none;
      if (engine::recruiting::scouting_view(kSeed, id, 62, none).ovr.lo == 62 + offset) return id;
    }
  };
  // DH: contact, power, eye and speed weigh in (overall 62); the gloves and arm do not.
  const std::vector<std::int64_t> points = {70, 58, 58, 57, 80, 20, 50, 50};
  DeskLeague league;
  league.add_program(1);
  league.add_coach(1, 1, "head", 50, 1);  // covers the nearest recruit only
  const std::int64_t two = league.add_recruit(id_with_offset(100, -2), "DH", 3, points);
  // Starting at two + 1 keeps the second id apart from the first, and four + 1 below is free for
  // the same reason.
  const std::int64_t four = league.add_recruit(id_with_offset(two + 1, -4), "DH", 3, points);
  // These coordinates are the ones add_program uses by default, so the recruit lives at the
  // program's own place and the coach's small coverage still reaches him.
  const std::int64_t near = league.add_recruit(four + 1, "DH", 3, points, 30.0, -97.0);
  // Only the first two recruits get a report; the near one is left with coverage alone.
  league.connection().exec(
      "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (" +
      std::to_string(two) + ", 1, 1, 2027, 1), (" + std::to_string(four) + ", 1, 1, 2027, 1)");
  league.set_player_program(1);

  const Json offset_two = league.value("recruit", id_arg(two));
  // 62 - 2 = 60, and a reported window is 4 wide, so it ends at 64.
  EXPECT_EQ(offset_two["recruit"]["ovr"].dump(), R"({"lo":60,"hi":64})");
  ASSERT_EQ(offset_two["ratings"].size(), 8u);
  EXPECT_EQ(offset_two["ratings"][0].dump(), R"({"lo":68,"hi":72})");
  // The true rating is 80, and an offset of -2 would give 78 to 82. The window moves down to end
  // at 80 and keeps its width of 4.
  EXPECT_EQ(offset_two["ratings"][4].dump(), R"({"lo":76,"hi":80})");
  const Json offset_four = league.value("recruit", id_arg(four));
  // The same at the low end: a rating of 20 with offset -4 would give 16 to 20, and the window
  // moves up to start at 20.
  EXPECT_EQ(offset_four["ratings"][5].dump(), R"({"lo":20,"hi":24})");

  const Json covered = league.value("recruit", id_arg(near));
  // Coverage without a report gives a wider overall window, 10 instead of 4, and no single
  // ratings.
  EXPECT_EQ(covered["recruit"]["ovr"]["hi"].get<int>() - covered["recruit"]["ovr"]["lo"].get<int>(),
            10);
  EXPECT_TRUE(covered["ratings"].is_null());
}

TEST(RecruitDetail, ReachFallsWithTheGapBelowTheStarsTarget) {
  struct Case {
    std::int64_t prestige;
    int reach;
  };
  // Prestige 75 and 90 both reach 100, so standing above the target of a 5-star earns nothing
  // extra; 20 falls to 34 and 0 still keeps 30.
  for (const Case& c : {Case{75, 100}, Case{90, 100}, Case{20, 34}, Case{0, 30}}) {
    DeskLeague league;
    league.add_program(1, c.prestige);
    league.add_recruit(100, "SS", 5);
    league.set_player_program(1);
    EXPECT_EQ(league.value("recruit", id_arg(100))["reach"], c.reach) << c.prestige;
  }
}

TEST(RecruitDetail, OnlyRecruitsOfTheBoardHaveADetail) {
  DeskLeague league;
  league.add_program(1);
  league.add_recruit(100);
  // Recruit 101 belongs to the class a year earlier, and 102 loses his stars below; both are rows
  // in players, yet neither is on the board.
  league.add_recruit(101, "DH", 3, {}, 31.0, -97.5, fixture::kYear - 1);
  league.add_recruit(102);
  league.connection().exec("UPDATE players SET stars = NULL WHERE id = 102");
  // Recruit 100 is valid, so this error comes from the missing program alone; the last line asks
  // for him again once a program is set.
  EXPECT_EQ(league.error("recruit", id_arg(100)), "not a recruit in this class")
      << "no program chosen";
  league.set_player_program(1);
  for (std::int64_t id : {101, 102, 999})
    EXPECT_EQ(league.error("recruit", id_arg(id)), "not a recruit in this class") << id;
  EXPECT_EQ(league.value("recruit", id_arg(100))["recruit"]["id"], 100);
}

}  // namespace
}  // namespace app::recruiting
