// The national class table: its points and counts, its order, and the class_rankings command.
#include "app/recruiting/class_rankings.hpp"

#include <gtest/gtest.h>

#include "app/recruiting/class_standing.hpp"
#include "tests/app/recruiting/desk_league.hpp"

namespace app::recruiting {
namespace {

namespace rec = engine::recruiting;
using fixture::DeskLeague;

// One program signed to every recruit of `ranks`, in that order, each a 3-star.
rec::RecruitingSnapshot one_class(const std::vector<std::uint32_t>& ranks,
                                  rec::RecruitRankings& rankings,
                                  std::vector<std::vector<std::size_t>>& signees) {
  // Recruits, national ranks and signees are tied together by position, not by id: entry i of each
  // list is recruit 100 + i. `signees` is reset here but the ranks are only appended, so the
  // caller has to pass an empty `rankings`.
  rec::RecruitingSnapshot snapshot;
  rec::SnapshotProgram program;
  program.id = 7;
  program.school = "Only";
  snapshot.programs.push_back(program);
  signees.assign(1, {});
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    rec::SnapshotRecruit recruit;
    recruit.id = static_cast<std::int64_t>(100 + i);
    recruit.stars = 3;
    snapshot.recruits.push_back(recruit);
    rankings.national_rank.push_back(ranks[i]);
    // The outer index is the program's position in the snapshot, and the values are positions in
    // its recruit list.
    signees[0].push_back(i);
  }
  return snapshot;
}

TEST(ClassRankingPoints, EachSigneeWeighsByHisNationalRank) {
  struct Case {
    std::vector<std::uint32_t> ranks;
    double exact;
    std::int64_t best_id;
  };
  // A signee is worth 100 x 0.997^(rank - 1): rank 1 gives 100, rank 2 gives 99.7 and rank 100
  // gives 100 x 0.997^99 = 74.27124. Ranks 3, 1 and 2 add up to 99.4009 + 100 + 99.7 = 299.1009.
  // The best signee there is 101, the one ranked first; all have three stars, so stars can't
  // decide it.
  for (const Case& c : {Case{{1}, 100.0, 100}, Case{{2}, 99.7, 100}, Case{{100}, 74.27124, 100},
                        Case{{231}, 50.10562, 100}, Case{{3, 1, 2}, 299.1009, 101}}) {
    rec::RecruitRankings rankings;
    std::vector<std::vector<std::size_t>> signees;
    const rec::RecruitingSnapshot snapshot = one_class(c.ranks, rankings, signees);
    const std::vector<ClassRanking> table =
        class_ranking_points(snapshot, signees, rankings, ConferenceNames{});
    ASSERT_EQ(table.size(), 1u);
    // The expected values are rounded to at most five decimals, so the comparison needs a
    // tolerance.
    EXPECT_NEAR(table[0].exact_points, c.exact, 1e-4) << c.ranks.front();
    EXPECT_EQ(table[0].best_id, c.best_id);
    EXPECT_EQ(table[0].conference, "") << "a program without a known conference";
  }
}

TEST(SortClassRows, PointsThenSchoolBytewiseThenTheGivenOrder) {
  // The literal for row 7 is split because a hex escape takes in every hex digit that follows, and
  // the c of "cole" is one.
  std::vector<ClassRankRow> rows = {{"Alpha", 150.2, 1},
                                    {"Zed", 150.4, 2},
                                    {"Alpha", 90.0, 3},
                                    {"Alph", 90.0, 4},
                                    {"a", 0.0, 5},
                                    {"B", 0.0, 6},
                                    {"\xc3\x89"
                                     "cole",
                                     0.0, 7},
                                    {"B", 0.0, 8}};
  sort_class_rows(rows);
  std::vector<std::int64_t> ids;
  for (const ClassRankRow& row : rows) ids.push_back(row.program_id);
  // 150.4 goes ahead of 150.2 although both round to 150, so the exact points decide. "Alph" comes
  // before the longer "Alpha". At zero points the bytes rank B (0x42), a (0x61), then 0xC3, which
  // is last only when bytes compare as unsigned. The two B rows keep their given order, 6 before
  // 8, so the sort has to be stable.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 4, 3, 6, 8, 5, 7}));
}

// Programs 1 to 3 named so that their school order is 2, 3, 1.
void name_schools(DeskLeague& league) {
  const char* schools[] = {"Cedar", "Ash", "Birch"};
  for (std::int64_t id = 1; id <= 3; ++id) {
    league.add_program(id);
    league.set_school(id, schools[id - 1]);
  }
}

TEST(ClassRankings, BeforeSigningEveryProgramIsListedAtZeroInSchoolOrder) {
  DeskLeague league;
  name_schools(league);
  // The recruit is there but unsigned, so he must not show up in any count.
  league.add_recruit(100, "SS", 5);
  league.set_phase("preseason");
  league.set_week(0);
  const Json table = league.value("class_rankings");
  ASSERT_EQ(table.size(), 3u);
  // The whole object is compared, so an added, missing or renamed field fails too. An empty class
  // has an average of 0.0 instead of a division by zero, and null for its best signee. Equal
  // points still give the ranks 1, 2 and 3, handed out in school order.
  EXPECT_EQ(table[0], (Json{{"program_id", 2},
                            {"school", "Ash"},
                            {"conference", "CONF"},
                            {"rank", 1},
                            {"points", 0},
                            {"signees", 0},
                            {"five", 0},
                            {"four", 0},
                            {"three", 0},
                            {"two", 0},
                            {"one", 0},
                            {"avg_stars", 0.0},
                            {"best", nullptr},
                            {"best_id", nullptr}}));
  EXPECT_EQ(table[1]["program_id"], 3);
  EXPECT_EQ(table[2]["program_id"], 1);
  EXPECT_EQ(table[2]["rank"], 3);
}

// National ranks follow stars here: 100 (5 stars) 1st, 101 (4) 2nd, 103 (3) 3rd, 102 (1) 4th.
TEST(ClassRankings, CountsAndPointsOfTheSignedClasses) {
  DeskLeague league;
  name_schools(league);
  league.add_recruit(100, "SS", 5);
  league.add_recruit(101, "SP", 4);
  league.add_recruit(102, "C", 1);
  league.add_recruit(103, "LF", 3);
  // 103 stays unsigned but keeps national rank 3, which leaves 102 in fourth place with a weight
  // of 100 x 0.997^3 = 99.1027.
  league.sign(100, 3);
  league.sign(102, 3);
  league.sign(101, 1);
  league.set_week(5);
  const Json table = league.value("class_rankings");
  ASSERT_EQ(table.size(), 3u);

  const Json& birch = table[0];
  EXPECT_EQ(birch["program_id"], 3);
  // The sum is 199.1027, and the reply carries it as a whole number.
  EXPECT_EQ(birch["points"], 199) << "100 + 100 x 0.997^3";
  EXPECT_EQ(birch["signees"], 2);
  EXPECT_EQ(birch["five"], 1);
  EXPECT_EQ(birch["one"], 1);
  EXPECT_EQ(birch["four"], 0);
  // One five-star and one one-star signee: (5 + 1) / 2 = 3.0.
  EXPECT_EQ(birch["avg_stars"], 3.0);
  EXPECT_EQ(birch["best"], "Cal Cole");
  EXPECT_EQ(birch["best_id"], 100);

  const Json& cedar = table[1];
  EXPECT_EQ(cedar["program_id"], 1);
  EXPECT_EQ(cedar["rank"], 2);
  EXPECT_EQ(cedar["points"], 100) << "99.7 rounded";
  EXPECT_EQ(cedar["four"], 1);
  EXPECT_EQ(cedar["avg_stars"], 4.0);
  EXPECT_EQ(cedar["best_id"], 101);

  // The program without signees is still listed, after those with points, even though its school
  // name comes first.
  EXPECT_EQ(table[2]["program_id"], 2);
  EXPECT_EQ(table[2]["rank"], 3);
}

}  // namespace
}  // namespace app::recruiting
