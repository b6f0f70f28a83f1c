/*
 * Checks how a roster, an optional card, recent workloads and a day become the side that takes the
 * field: who starts, who relieves and in what order, who bats and at what ratings. Most tests
 * start from the sample roster, resolve a card against it when one is wanted, and compare the ids
 * in the built side. Because each sample pitcher has one rating throughout, 70 for 101 down to 50
 * for 106, the expected choices can be read off the ids. The later tests call the day fitness
 * functions directly, or flatten whole sides to text to show that two ways of building agree.
 */
#include "engine/sim/side_builder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/join_text.hpp"
#include "engine/sim/day_fitness.hpp"
#include "tests/engine/sim/roster_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_pitcher;
using testing::sample_card;
using testing::sample_roster;

// ADD_FAILURE records the message but does not return, so with a refused card std::get then throws
// and ends the test. A resolved card's lineup holds positions in the roster's hitter list, not
// ids, so resolve against the roster in its final shape.
ResolvedCard resolved(const LineupCard& card, const Roster& roster) {
  auto checked = validate_card(card, roster);
  if (const auto* message = std::get_if<std::string_view>(&checked))
    ADD_FAILURE() << "the test card does not fit: " << *message;
  return std::get<ResolvedCard>(checked);
}

// The ids keep the bullpen's order, so comparing them checks who comes first as well as who is
// there.
struct Built {
  Side side;
  std::vector<int64_t> bullpen_ids() const {
    std::vector<int64_t> ids;
    for (const Pitcher& p : side.bullpen) ids.push_back(p.id);
    return ids;
  }
};

// A null card means the side is chosen from ratings. The defaults stand for a rested roster with
// no picks, and a refusal ends the test as in resolved().
Built build(const Roster& roster, const ResolvedCard* card, int32_t day, bool regular,
            const PitchCounts& counts = {}, const BattingUsage& usage = {},
            const SidePicks& picks = {}) {
  auto built = build_side(roster, card, SideDay{counts, usage, day, regular}, picks);
  if (const auto* message = std::get_if<std::string_view>(&built))
    ADD_FAILURE() << "refused: " << *message;
  return Built{std::get<Side>(std::move(built))};
}

// Pitchers who threw `pitches` on `day`.
PitchCounts threw(std::initializer_list<int64_t> ids, int32_t day, uint32_t pitches) {
  PitchCounts counts;
  for (int64_t id : ids) counts[id].push_back({day, pitches});
  return counts;
}

TEST(BuildSide, RegularDaysFollowTheCardsRotation) {
  const Roster roster = sample_roster();
  const ResolvedCard card = resolved(sample_card(), roster);
  struct Case {
    int32_t day;
    int64_t starter;
  };
  // The turn follows day mod 7: 4, 5 and 6 take the first three starters and the other days the
  // fourth. So day 11 is like day 4, and day 13 like day 6.
  for (const Case c : {Case{4, 101}, Case{5, 102}, Case{6, 103}, Case{0, 104}, Case{1, 104},
                       Case{2, 104}, Case{3, 104}, Case{11, 101}, Case{13, 103}}) {
    const Built built = build(roster, &card, c.day, true);
    EXPECT_EQ(built.side.starter.id, c.starter) << "day " << c.day;
    // The rest of the rotation waits its turn; closer, then setup man lead the bullpen.
    EXPECT_EQ(built.bullpen_ids(), (std::vector<int64_t>{105, 106})) << "day " << c.day;
  }
}

TEST(BuildSide, AnUnavailableScheduledStarterGivesWayToTheBestAvailable) {
  const Roster roster = sample_roster();
  const ResolvedCard card = resolved(sample_card(), roster);

  // 100 pitches the day before rule 101 out on day 4. Of those who may start, 102 has the highest
  // ratings, 66 against 62 for 103.
  const Built second = build(roster, &card, 4, true, threw({101}, 3, 100));
  EXPECT_EQ(second.side.starter.id, 102);
  EXPECT_EQ(second.bullpen_ids(), (std::vector<int64_t>{105, 106}));

  // With the whole rotation spent, the closer starts; the rotation stays out of the bullpen.
  const Built reliever = build(roster, &card, 4, true, threw({101, 102, 103, 104}, 3, 100));
  EXPECT_EQ(reliever.side.starter.id, 105);
  EXPECT_EQ(reliever.bullpen_ids(), (std::vector<int64_t>{106}));
}

TEST(BuildSide, OtherStagesIgnoreTheRotationAndUseEveryArm) {
  const Roster roster = sample_roster();
  const ResolvedCard card = resolved(sample_card(), roster);

  // Day 0 would be the fourth starter's turn on a regular day, so getting 101 shows that the turn
  // is not consulted here.
  EXPECT_EQ(build(roster, &card, 0, false).side.starter.id, 101);  // not the fourth starter

  const Built built = build(roster, &card, 4, false, threw({101}, 3, 100));
  EXPECT_EQ(built.side.starter.id, 102);
  // Closer and setup man first, the available starters by relief score, the spent one last.
  EXPECT_EQ(built.bullpen_ids(), (std::vector<int64_t>{105, 106, 103, 104, 101}));
}

TEST(BuildSide, WithoutACardTheBestStartersRotate) {
  Roster roster = sample_roster();
  roster.pitchers.resize(3);  // 101, 102, 103
  struct Case {
    int32_t day;
    int64_t starter;
  };
  // The fourth turn falls to rotation[3 mod 3], the first starter.
  for (const Case c : {Case{4, 101}, Case{5, 102}, Case{6, 103}, Case{0, 101}, Case{3, 101}}) {
    const Built built = build(roster, nullptr, c.day, true);
    EXPECT_EQ(built.side.starter.id, c.starter) << "day " << c.day;
    // Every pitcher is in the rotation, so the bullpen takes all but the starter.
    EXPECT_EQ(built.side.bullpen.size(), 2u) << "day " << c.day;
  }
  EXPECT_EQ(build(roster, nullptr, 5, true).bullpen_ids(), (std::vector<int64_t>{101, 103}));
}

TEST(BuildSide, AStaffOfTheFourStartersRelievesWithTheOtherThree) {
  Roster roster = sample_roster();
  roster.pitchers.resize(4);
  LineupCard card = sample_card();
  // The resize removed 105 and 106, so the card must stop naming them. That leaves only rotation
  // members to relieve, and they are let in rather than leaving the bullpen empty.
  card.closer.reset();
  card.setup.reset();
  const ResolvedCard resolved_card = resolved(card, roster);
  const Built built = build(roster, &resolved_card, 4, true);
  EXPECT_EQ(built.side.starter.id, 101);
  EXPECT_EQ(built.bullpen_ids(), (std::vector<int64_t>{102, 103, 104}));
}

TEST(BuildSide, WhenNobodyMayStartTheMostRestedArmDoes) {
  const Roster roster = sample_roster();
  // All threw today: readiness 64, 84, 90, 90, 74, 69.
  PitchCounts counts = threw({101}, 4, 30);
  // Having pitched today closes a start to all six, so the choice falls to the highest readiness.
  // 103 and 104 share 90, and the ratings, 62 against 58, decide for 103.
  counts[102] = {{4, 10}};
  counts[103] = {{4, 4}};
  counts[104] = {{4, 4}};
  counts[105] = {{4, 20}};
  counts[106] = {{4, 25}};
  EXPECT_EQ(build(roster, nullptr, 4, true, counts).side.starter.id, 103);  // the better score

  Roster twins = roster;
  // With readiness and ratings both equal, the later pitcher in the roster starts. Equal relievers
  // go the other way and keep roster order, so the two choices can't share one tie rule.
  twins.pitchers[3].ratings = twins.pitchers[2].ratings;  // 103 and 104 equal in both
  EXPECT_EQ(build(twins, nullptr, 4, true, counts).side.starter.id, 104);  // the later one

  Roster one = roster;
  // A lone pitcher starts even though he threw today, and an empty bullpen is no reason to refuse
  // the side.
  one.pitchers.resize(1);
  const Built alone = build(one, nullptr, 4, false, counts);
  EXPECT_EQ(alone.side.starter.id, 101);
  EXPECT_TRUE(alone.side.bullpen.empty());
}

TEST(BuildSide, CloserAndSetupManLeadOnlyWhenTheyMayRelieve) {
  Roster roster = sample_roster();
  Pitcher ace = average_pitcher(107, Position::ReliefPitcher);
  // 68 puts 107 above the closer's 54 and the setup man's 50, so only the card can place those two
  // ahead of him. Without a card he ranks second on the staff, behind 101 at 70, and pushes 104
  // out of the top four.
  ace.ratings.fill(68.0);
  roster.pitchers.push_back(ace);
  const ResolvedCard card = resolved(sample_card(), roster);
  struct Case {
    const char* what;
    PitchCounts counts;
    std::vector<int64_t> bullpen;
  };
  // A spent closer or setup man loses his place at the front and drops behind the arms that may
  // relieve. When both are spent they follow 107 by score, 54 before 50.
  const std::vector<Case> cases = {
      {"both rested", {}, {105, 106, 107}},
      {"closer spent", threw({105}, 3, 100), {106, 107, 105}},
      {"setup man spent", threw({106}, 3, 100), {105, 107, 106}},
      {"both spent", threw({105, 106}, 3, 100), {107, 105, 106}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(build(roster, &card, 4, true, c.counts).bullpen_ids(), c.bullpen) << c.what;
  // Without a card the staff's rotation takes 107 and nobody is moved: 104 leads on his score.
  EXPECT_EQ(build(roster, nullptr, 4, true).bullpen_ids(), (std::vector<int64_t>{104, 105, 106}));

  // A setup man picked to start leaves the bullpen and is not moved.
  SidePicks picks;
  picks.starter = 106;
  const Built picked = build(roster, &card, 4, true, {}, {}, picks);
  EXPECT_EQ(picked.side.starter.id, 106);
  EXPECT_EQ(picked.bullpen_ids(), (std::vector<int64_t>{105, 107}));
}

TEST(BuildSide, APickedStarterReplacesTheDaysStarter) {
  const Roster roster = sample_roster();
  const ResolvedCard card = resolved(sample_card(), roster);
  SidePicks picks;
  picks.starter = 106;
  const Built built = build(roster, &card, 4, false, {}, {}, picks);
  EXPECT_EQ(built.side.starter.id, 106);
  // 101 would have started; he stays out of the bullpen.
  EXPECT_EQ(built.bullpen_ids(), (std::vector<int64_t>{105, 102, 103, 104}));

  // A pick that matches no pitcher is passed over without a refusal, and the day's own starter
  // returns.
  picks.starter = 5;  // a hitter, not on the staff
  EXPECT_EQ(build(roster, &card, 4, false, {}, {}, picks).side.starter.id, 101);
}

TEST(BuildSide, EqualRelieversKeepRosterOrder) {
  Roster roster = sample_roster();
  // Both now rate 50, still below the four starters, so the rotation is unchanged and only the
  // order of the tie is tested.
  roster.pitchers[4].ratings = roster.pitchers[5].ratings;  // 105 and 106 alike
  EXPECT_EQ(build(roster, nullptr, 4, true).bullpen_ids(), (std::vector<int64_t>{105, 106}));
}

TEST(BuildSide, HittersPlayAtTheirConditionsRatings) {
  struct Case {
    uint8_t condition;
    double lowered_by;
  };
  // Each point of condition below 100 takes 0.12 off every rating: at 50 that is 50 x 0.12 = 6, at
  // 0 it is 12. The condition itself is carried over unchanged.
  for (const Case c : {Case{100, 0.0}, Case{50, 6.0}, Case{0, 12.0}}) {
    Hitter h = testing::average_hitter(1, Position::C);
    h.ratings.fill(60.0);
    h.condition = c.condition;
    const Hitter playing = hitter_for_game(h);
    for (double rating : playing.ratings)
      EXPECT_DOUBLE_EQ(rating, 60.0 - c.lowered_by) << int{c.condition};
    EXPECT_EQ(playing.condition, c.condition);
  }

  // The catcher caught three days running: he plays (or sits) at his lowered ratings.
  const Roster roster = sample_roster();
  BattingUsage usage;
  for (int32_t day = 1; day <= 3; ++day) usage[1].push_back({day, 150, Position::C, true});
  const Built built = build(roster, nullptr, 4, true, {}, usage);
  // Whether the tired catcher plays or sits is left open, so lineup and bench are searched
  // together: nine and four make the thirteen hitters.
  std::vector<Hitter> everyone = built.side.bench;
  for (const LineupEntry& entry : built.side.lineup) everyone.push_back(entry.hitter);
  ASSERT_EQ(everyone.size(), 13u);
  // Without this flag the loop would also pass if no workload ever reached the hitters, since
  // everyone would then stay at 100 with his listed ratings.
  bool tired_seen = false;
  for (const Hitter& h : everyone) {
    // Sample hitters are numbered from 1 in roster order, so id - 1 is the index.
    const Hitter& listed = roster.hitters[static_cast<size_t>(h.id - 1)];
    tired_seen = tired_seen || h.condition < 100;
    EXPECT_EQ(h.condition, h.id == 1 ? hitter_condition(usage[1], 4) : 100) << h.id;
    for (size_t i = 0; i < h.ratings.size(); ++i)
      EXPECT_DOUBLE_EQ(h.ratings[i], listed.ratings[i] - 0.12 * (100 - h.condition)) << h.id;
  }
  EXPECT_TRUE(tired_seen);
}

TEST(BuildSide, APickedOrderIsTheLineupAndEveryoneElseSits) {
  const Roster roster = sample_roster();
  const ResolvedCard card = resolved(sample_card(), roster);
  // The backups play; the regulars who would be rested or not sit alike.
  SidePicks picks;
  // The numbers are indexes into the roster's hitters, one less than the ids: 9 is hitter 10, the
  // backup catcher. The order given is the batting order, and the four left over sit in roster
  // order.
  picks.order = std::vector<LineupSpot>{
      {9, Position::C},          {10, Position::Shortstop}, {11, Position::CenterField},
      {12, Position::FirstBase}, {3, Position::SecondBase}, {4, Position::ThirdBase},
      {5, Position::RightField}, {6, Position::LeftField},  {8, Position::DesignatedHitter}};
  const Built built = build(roster, &card, 4, true, {}, {}, picks);
  std::vector<int64_t> lineup, bench;
  for (const LineupEntry& entry : built.side.lineup) lineup.push_back(entry.hitter.id);
  for (const Hitter& h : built.side.bench) bench.push_back(h.id);
  EXPECT_EQ(lineup, (std::vector<int64_t>{10, 11, 12, 13, 4, 5, 6, 7, 9}));
  EXPECT_EQ(built.side.lineup[0].position, Position::C);
  EXPECT_EQ(bench, (std::vector<int64_t>{1, 2, 3, 8}));
}

TEST(BuildSide, RefusesAStaffOrLineupItCannotFill) {
  struct Case {
    const char* what;
    size_t hitters, pitchers;
    std::string_view message;
  };
  // With neither pitchers nor hitters the pitcher message wins, so the staff is checked before the
  // lineup. build_side is called directly because build() would count a refusal as a failure.
  for (const Case& c :
       {Case{"no pitcher", 13, 0, kNoPitchers}, Case{"eight hitters", 8, 6, kLineupNeedsNine},
        Case{"nobody", 0, 0, kNoPitchers}}) {
    Roster roster = sample_roster();
    roster.hitters.resize(c.hitters);
    roster.pitchers.resize(c.pitchers);
    const auto built = build_side(roster, nullptr, SideDay{{}, {}, 4, true});
    ASSERT_TRUE(std::holds_alternative<std::string_view>(built)) << c.what;
    EXPECT_EQ(std::get<std::string_view>(built), c.message) << c.what;
  }
}

TEST(DayFitness, ReadinessComesFromEachPitchersOwnCounts) {
  const Roster roster = sample_roster();
  const PitchCounts counts = threw({102}, 3, 90);
  const std::vector<Pitcher> ready = pitcher_readiness(roster.pitchers, counts, 4);
  ASSERT_EQ(ready.size(), roster.pitchers.size());
  for (size_t i = 0; i < ready.size(); ++i) {
    EXPECT_EQ(ready[i].id, roster.pitchers[i].id);
    EXPECT_EQ(ready[i].ratings, roster.pitchers[i].ratings);
  }
  // 66.0 is the rating of 102, 70 - 4 x 1, so the stamina used must be the pitcher's own. The
  // result keeps the roster's order, which makes index 1 pitcher 102.
  EXPECT_EQ(ready[1].readiness, compute_readiness(counts.at(102), 4, 66.0));
  EXPECT_FALSE(ready[1].readiness.start_available);
  EXPECT_EQ(ready[0].readiness, Readiness{});  // no counts: fully rested
}

TEST(DayFitness, TiredStartersSitForTheirBackups) {
  const Roster roster = sample_roster();
  BattingUsage usage;
  usage[1] = {{2, 150, Position::C, true}, {3, 150, Position::C, true}};

  // Without a card: the automatic nine from ratings, then the rest rule.
  const DayLineup rested = lineup_for_day(roster.hitters, nullptr, {}, 4);
  EXPECT_EQ(rested.lineup, auto_lineup(roster.hitters));
  for (const Hitter& h : rested.hitters) EXPECT_EQ(h.condition, 100);

  LineupCard card = sample_card();
  // The depth entry names hitter 10 by id, while the lineup below shows him as index 9. Two full
  // games behind the plate bring hitter 1 under 100, which triggers the change; the other eight
  // spots must stay as the card has them.
  card.depth = {{Position::C, 10, 100}};  // the backup catcher comes in below 100
  const ResolvedCard resolved_card = resolved(card, roster);
  const DayLineup day = lineup_for_day(roster.hitters, &resolved_card, usage, 4);
  EXPECT_LT(day.hitters[0].condition, 100);
  EXPECT_EQ(day.lineup[0], (LineupSpot{9, Position::C}));
  for (size_t i = 1; i < 9; ++i) EXPECT_EQ(day.lineup[i], resolved_card.lineup[i]);
}

// Who plays where, the starter and the bullpen in order, with the ratings and readiness they
// take into the game.
std::string describe(const Side& side) {
  // Comparing text makes a mismatch print both sides in full. Condition lowers all ratings alike,
  // so contact is enough to show it, and the percents show what the pitch counts did.
  std::string text;
  for (const LineupEntry& entry : side.lineup)
    text += join_text(std::to_string(entry.hitter.id), "@", position_name(entry.position), ":",
                      std::to_string(entry.hitter.ratings[kContact]), " ");
  text += "| bench";
  for (const Hitter& h : side.bench) text += join_text(" ", std::to_string(h.id));
  text += join_text(" | starter ", std::to_string(side.starter.id), " ",
                    std::to_string(side.starter.readiness.percent), " | pen");
  for (const Pitcher& p : side.bullpen)
    text += join_text(" ", std::to_string(p.id), "/", std::to_string(p.readiness.percent));
  return text;
}

// A week and more of work before day 12: every starter's turns, relievers on and off, the
// hitters 1..3 playing most days and the catcher every day.
void busy_fortnight(PitchCounts& counts, BattingUsage& usage) {
  // Pitcher 101 works days 0, 4 and 8, 102 days 1, 5 and 9, and so on. Days are appended in rising
  // order, so the front of each list is its oldest entry; the stale workload test relies on that.
  for (int32_t day = 0; day < 12; ++day) {
    counts[101 + day % 4].push_back({day, 95});
    if (day % 2 == 0) counts[105].push_back({day, 20});
    if (day % 3 != 0) counts[106].push_back({day, 35});
    usage[1].push_back({day, 150, Position::C, true});
    for (int64_t hitter = 2; hitter <= 3; ++hitter)
      if (day % 4 != 3) usage[hitter].push_back({day, 120, Position::Shortstop, day % 2 == 0});
  }
}

TEST(StaffPlan, BuildsTheSideThatNoCardBuildsOnEveryDay) {
  Roster thin = sample_roster();
  thin.pitchers.resize(3);  // fewer than four starters rotate
  thin.hitters.resize(10);
  PitchCounts counts;
  BattingUsage usage;
  busy_fortnight(counts, usage);
  for (const Roster& roster : {sample_roster(), thin}) {
    // The plan is made once, without a day or any workloads, and must still match the uncarded
    // side on each day, regular or not. The thin roster adds the short rotation, and counts for
    // pitchers it no longer has.
    const ResolvedCard plan = staff_plan(roster);
    for (int32_t day = 4; day <= 14; ++day)
      for (bool regular : {true, false}) {
        const std::string uncarded =
            describe(build(roster, nullptr, day, regular, counts, usage).side);
        EXPECT_EQ(describe(build(roster, &plan, day, regular, counts, usage).side), uncarded)
            << "day " << day << (regular ? " regular" : "");
      }
  }
}

TEST(DayFitness, DroppingStaleWorkloadsChangesNoSideOfThatDayOrLater) {
  const Roster roster = sample_roster();
  PitchCounts counts;
  BattingUsage usage;
  busy_fortnight(counts, usage);
  PitchCounts kept_counts = counts;
  BattingUsage kept_usage = usage;
  // For day 12 the catcher's list now begins at day 6, so today and the six days before it are
  // kept. Later days look back to a later start and miss nothing, but on day 5 his work on days 0
  // to 5 is gone, which is why the final comparison must differ.
  drop_stale_workloads(kept_counts, kept_usage, 12);
  EXPECT_EQ(kept_counts.at(101).size(), 1u) << "day 8 of 0, 4 and 8 stays";
  EXPECT_EQ(kept_usage.at(1).front().day, 6);
  for (int32_t day = 12; day <= 20; ++day) {
    const std::string whole = describe(build(roster, nullptr, day, true, counts, usage).side);
    EXPECT_EQ(describe(build(roster, nullptr, day, true, kept_counts, kept_usage).side), whole)
        << "day " << day;
  }
  // A day before the window does see what was dropped.
  EXPECT_NE(describe(build(roster, nullptr, 5, true, kept_counts, kept_usage).side),
            describe(build(roster, nullptr, 5, true, counts, usage).side));
}

}  // namespace
}  // namespace engine::sim
