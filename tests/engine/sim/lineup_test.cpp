/*
 * Checks how hitters are valued at positions and how those values drive the automatic lineup, the
 * depth chart and the resting of starters, along with the rules for a lineup set by hand. The
 * automatic lineup is filled by fit, improved by swaps and bench moves, and then put in batting
 * order. The depth chart pairs a lineup with bench hitters and gives each position a condition
 * line, which the resting step compares with the starter's condition. LineupSpot and DepthRow hold
 * indexes into the hitter list, not ids, so the tests map back through the list.
 */
#include "engine/sim/lineup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/internal_error.hpp"
#include "engine/sim/position_value.hpp"
#include "tests/engine/sim/sim_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::average_hitter;

// Nine hitters, each listed at one fill-order position, every rating `rating`.
std::vector<Hitter> starters_at_fill_positions(double rating) {
  // Index i gets id i + 1 and position kFillOrder[i], so an expected id of 8 means index 7, the
  // first baseman. The ratings are equal, so outcomes differ only by what a test then changes or
  // by the tie rules.
  std::vector<Hitter> hitters;
  for (size_t i = 0; i < kFillOrder.size(); ++i) {
    Hitter h = average_hitter(static_cast<int64_t>(i + 1), kFillOrder[i]);
    h.ratings.fill(rating);
    hitters.push_back(h);
  }
  return hitters;
}

std::vector<LineupSpot> lineup_in_fill_order() {
  std::vector<LineupSpot> lineup;
  // Hitter i stands at fill place i, matching the list above, so a tenth hitter at index 9 is the
  // one on the bench.
  for (size_t i = 0; i < kFillOrder.size(); ++i) lineup.push_back(LineupSpot{i, kFillOrder[i]});
  return lineup;
}

// p must have a row in rows. The reference points into that vector and lasts no longer than it
// does.
const DepthRow& row_for(const std::vector<DepthRow>& rows, Position p) {
  return *std::find_if(rows.begin(), rows.end(),
                       [&](const DepthRow& r) { return r.position == p; });
}

TEST(PositionValue, ListedShortstopAcrossTheField) {
  const Hitter ss = average_hitter(1, Position::Shortstop);
  struct Case {
    Position position;
    double value;
  };
  // Away from his listed position he loses a glove penalty weighted by the position: the 1.36 lost
  // at C is 8 x 0.17, the 0.32 at first base is 2 x 0.16. DH carries no penalty and keeps 50.
  for (const Case& c : {Case{Position::Shortstop, 50}, Case{Position::DesignatedHitter, 50},
                        Case{Position::SecondBase, 49.4}, Case{Position::C, 48.64},
                        Case{Position::FirstBase, 49.68}, Case{Position::CenterField, 49.0}})
    EXPECT_NEAR(position_value(ss, c.position), c.value, 1e-12) << static_cast<int>(c.position);
  // Fit adds 3 to the value at the listed position, 50 + 3 = 53, and nothing at second base, which
  // favours leaving a hitter where he is listed.
  EXPECT_NEAR(position_fit(ss, Position::Shortstop), 53, 1e-12);
  EXPECT_NEAR(position_fit(ss, Position::SecondBase), 49.4, 1e-12);
}

TEST(PositionValue, PenaltiesAndAbilityToPlay) {
  struct Case {
    Position target, listed;
    double penalty;
  };
  for (const Case& c :
       {Case{Position::C, Position::C, 0}, Case{Position::C, Position::RightField, 8},
        Case{Position::FirstBase, Position::C, 2},
        Case{Position::Shortstop, Position::FirstBase, 4},
        Case{Position::ThirdBase, Position::SecondBase, 3},
        Case{Position::SecondBase, Position::LeftField, 5},
        Case{Position::Shortstop, Position::DesignatedHitter, 6},
        Case{Position::LeftField, Position::CenterField, 3},
        Case{Position::RightField, Position::ThirdBase, 5},
        Case{Position::CenterField, Position::StartingPitcher, 6},
        Case{Position::DesignatedHitter, Position::C, 0}})
    EXPECT_EQ(position_penalty(c.target, c.listed), c.penalty)
        << static_cast<int>(c.target) << " for " << static_cast<int>(c.listed);

  // Lowering the catcher and infield gloves leaves center field unaffected, as the outfield has
  // its own glove rating. A glove of exactly 40 after the penalty still passes.
  Hitter outfielder = average_hitter(1, Position::LeftField);
  outfielder.ratings[kCGlove] = 47;
  outfielder.ratings[kIfGlove] = 45;
  EXPECT_TRUE(can_play(outfielder, Position::DesignatedHitter));
  EXPECT_TRUE(can_play(outfielder, Position::CenterField));
  EXPECT_TRUE(can_play(outfielder, Position::ThirdBase));  // 45 - 5 = 40
  EXPECT_FALSE(can_play(outfielder, Position::C));         // 47 - 8 < 40
}

TEST(AutoLineup, NineHittersAllPlaceOnceAtDistinctPositions) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  // Reversed so that list order and fill order disagree; each hitter must still land at his listed
  // position, which taking hitters by index would not give.
  std::reverse(hitters.begin(), hitters.end());
  const std::vector<LineupSpot> lineup = auto_lineup(hitters);
  ASSERT_EQ(lineup.size(), 9u);
  std::set<size_t> who;
  std::set<Position> where;
  for (const LineupSpot& s : lineup) {
    who.insert(s.hitter);
    where.insert(s.position);
    EXPECT_EQ(hitters[s.hitter].listed, s.position);
  }
  EXPECT_EQ(who.size(), 9u);
  EXPECT_EQ(where.size(), 9u);
}

TEST(AutoLineup, FewerThanNineIsAnInternalFailure) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  hitters.pop_back();
  EXPECT_THROW(auto_lineup(hitters), InternalError);
}

TEST(AutoLineup, EqualFitGoesToTheLaterHitter) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  hitters.insert(hitters.begin(),
                 average_hitter(100, Position::C));  // an identical catcher earlier in the list
  const std::vector<LineupSpot> lineup = auto_lineup(hitters);
  const auto catcher = std::find_if(lineup.begin(), lineup.end(),
                                    [](const LineupSpot& s) { return s.position == Position::C; });
  EXPECT_EQ(hitters[catcher->hitter].id, 1);
  EXPECT_TRUE(std::none_of(lineup.begin(), lineup.end(),
                           [&](const LineupSpot& s) { return hitters[s.hitter].id == 100; }));
}

TEST(AutoLineup, SwapFixesAGreedyFill) {
  // The fill gives C to Z, the better catcher; but Z at first base and K behind the plate
  // is worth more in all.
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  Hitter& z = hitters[0];  // listed C
  z.ratings[kCGlove] = 62;
  z.ratings[kIfGlove] = 90;
  Hitter& k = hitters[7];  // listed 1B
  k.ratings[kCGlove] = 62;
  k.ratings[kIfGlove] = 40;
  // As filled, Z at C is 50 + 12 x 0.17 + 3 = 55.04 and K at first is 50 - 10 x 0.16 + 3 = 51.4,
  // together 106.44. Swapped, K at C is 50 + 4 x 0.17 = 50.68 and Z at first is 50 + 38 x 0.16 =
  // 56.08, together 106.76. The swap wins although both lose the listed bonus of 3.
  const std::vector<LineupSpot> lineup = auto_lineup(hitters);
  const auto at = [&](Position p) {
    return hitters[std::find_if(lineup.begin(), lineup.end(),
                                [&](const LineupSpot& s) { return s.position == p; })
                       ->hitter]
        .id;
  };
  EXPECT_EQ(at(Position::C), k.id);
  EXPECT_EQ(at(Position::FirstBase), z.id);

  // Equal batting scores keep fill order; the leadoff tie goes to the later place (RF).
  std::vector<int64_t> order;
  for (const LineupSpot& s : lineup) order.push_back(hitters[s.hitter].id);
  // After the swap, fill order reads 8, 2, 3, 4, 5, 6, 7, 1, 9. The leadoff man is picked from
  // places three to six, here the tied 3, 4, 5 and 6, so 6 moves to the front and the others close
  // up.
  EXPECT_EQ(order, (std::vector<int64_t>{6, 8, 2, 3, 4, 5, 7, 1, 9}));
}

TEST(AutoLineup, BenchHitterTakesASlotOnlyWhenClearlyBetter) {
  // After the swap above puts K behind the plate (fit 50.68), a DH-listed bench hitter with
  // a catcher's glove a hair better replaces him only by more than 1e-9 of fit.
  struct Case {
    double extra_glove;
    bool promoted;
  };
  // At a glove weight of 0.17 the extra glove is worth 1.7e-7 of fit in the first case and 1.7e-10
  // in the second, on either side of the 1e-9 margin.
  for (const Case& c : {Case{1e-6, true}, Case{1e-9, false}}) {
    std::vector<Hitter> hitters = starters_at_fill_positions(50);
    hitters[0].ratings[kCGlove] = 62;
    hitters[0].ratings[kIfGlove] = 90;
    hitters[7].ratings[kCGlove] = 62;
    hitters[7].ratings[kIfGlove] = 40;
    Hitter bench = average_hitter(100, Position::DesignatedHitter);
    bench.ratings[kCGlove] = 62 + c.extra_glove;
    // Comes after the rating changes, because it shifts the indexes they use.
    hitters.insert(hitters.begin(), bench);  // earlier in the list, so he loses the tie at DH
    const std::vector<LineupSpot> lineup = auto_lineup(hitters);
    const auto catcher = std::find_if(lineup.begin(), lineup.end(), [](const LineupSpot& s) {
      return s.position == Position::C;
    });
    EXPECT_EQ(hitters[catcher->hitter].id, c.promoted ? 100 : 8) << c.extra_glove;
  }
}

TEST(AutoLineup, BestBatsHitSecondAndThirdBehindAnOnBaseLeadoff) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  const std::vector<double> contact = {80, 70, 60, 56, 40, 50, 45, 35, 40};
  for (size_t i = 0; i < hitters.size(); ++i) hitters[i].ratings[kContact] = contact[i];
  hitters[4].ratings[kEye] =
      80;  // batting score 52.4, fourth best; on-base score 59, best of places 3-6
  const std::vector<LineupSpot> lineup = auto_lineup(hitters);
  std::vector<int64_t> order;
  for (const LineupSpot& s : lineup) order.push_back(hitters[s.hitter].id);
  // By batting score the order is 1, 2, 3, 5, 4, 6, 7, 9, 8. Hitter 5 leaves fourth place to lead
  // off, which puts 1 and 2, the two best bats, second and third.
  EXPECT_EQ(order, (std::vector<int64_t>{5, 1, 2, 3, 4, 6, 7, 9, 8}));
}

TEST(ValidateLineup, FirstBrokenRuleAnswers) {
  auto nine = [] {
    std::vector<Slot> slots;
    for (size_t i = 0; i < kFillOrder.size(); ++i)
      slots.push_back(Slot{static_cast<int64_t>(i + 1), kFillOrder[i]});
    return slots;
  };
  struct Case {
    const char* what;
    std::vector<Slot> slots;
    const char* message;  // none when valid
  };
  std::vector<Case> cases;
  cases.push_back({"valid", nine(), nullptr});
  {
    auto eight = nine();
    eight.pop_back();
    // Adds a second fault, so the message shows that the count is checked before repeats.
    eight[1].player_id = eight[0].player_id;
    cases.push_back({"eight with a repeat", eight, "a lineup needs nine hitters"});
  }
  {
    auto ten = nine();
    ten.push_back(Slot{99, Position::DesignatedHitter});
    cases.push_back({"ten", ten, "a lineup needs nine hitters"});
  }
  {
    auto repeat = nine();
    repeat[2] = Slot{repeat[0].player_id, Position::C};
    cases.push_back({"repeat and a missing position", repeat, "a player can only bat once"});
  }
  {
    auto pitcher = nine();
    pitcher[8].position = Position::StartingPitcher;
    cases.push_back(
        {"a pitcher's position", pitcher, "every position and DH needs exactly one player"});
  }
  {
    auto two_catchers = nine();
    two_catchers[1].position = Position::C;
    cases.push_back(
        {"two catchers", two_catchers, "every position and DH needs exactly one player"});
  }
  for (const Case& c : cases) {
    const std::optional<std::string_view> message = validate_lineup(c.slots);
    if (c.message)
      EXPECT_EQ(message, std::optional<std::string_view>{c.message}) << c.what;
    else
      EXPECT_EQ(message, std::nullopt) << c.what;
  }
}

TEST(DepthChart, RestLinesFromTheGapToTheBackup) {
  struct Case {
    Position position;
    double starter, backup;
    uint8_t rest_below;
  };
  // The same five-point gap gives 86 at C, 93 at shortstop and 79 at DH, so the line depends on
  // the position too. A backup better than the starter gives 100, so a starter at anything less
  // than full condition can sit.
  for (const Case& c :
       {Case{Position::C, 55, 50, 86}, Case{Position::Shortstop, 55, 50, 93},
        Case{Position::DesignatedHitter, 55, 50, 79}, Case{Position::C, 50, 55, 100},
        Case{Position::C, 80, 45, 75}, Case{Position::CenterField, 80, 45, 90},
        Case{Position::DesignatedHitter, 80, 45, 60}}) {
    std::vector<Hitter> hitters = starters_at_fill_positions(c.starter);
    Hitter backup = average_hitter(50, c.position);
    backup.ratings.fill(c.backup);
    backup.ratings[kCGlove] = backup.ratings[kIfGlove] = backup.ratings[kOfGlove] =
        50;  // always able to play
    if (c.backup < c.starter) {
      // The starter's gap must come from batting alone, so give him the same glove.
      for (Hitter& h : hitters)
        h.ratings[kCGlove] = h.ratings[kIfGlove] = h.ratings[kOfGlove] = c.starter;
    }
    hitters.push_back(backup);
    const std::vector<DepthRow> rows = build_depth_chart(hitters, lineup_in_fill_order());
    const DepthRow& row = row_for(rows, c.position);
    ASSERT_EQ(row.backup, std::optional<size_t>{9});
    EXPECT_EQ(row.rest_below, c.rest_below)
        << static_cast<int>(c.position) << " " << c.starter << "/" << c.backup;
  }
}

TEST(DepthChart, RowsInFillOrderAndNoBackupWithoutAnAbleBenchHitter) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  Hitter bench = average_hitter(50, Position::LeftField);
  bench.ratings[kCGlove] = 47;   // 47 - 8 below 40: no catcher
  bench.ratings[kIfGlove] = 44;  // 44 - 5 below 40 at short; 44 - 2 fine at first
  hitters.push_back(bench);
  const std::vector<DepthRow> rows = build_depth_chart(hitters, lineup_in_fill_order());
  ASSERT_EQ(rows.size(), 9u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].position, kFillOrder[i]);
  // A position with no able backup keeps its row, with a line of 60.
  EXPECT_EQ(row_for(rows, Position::C), (DepthRow{std::nullopt, Position::C, 60}));
  EXPECT_FALSE(row_for(rows, Position::Shortstop).backup);
  EXPECT_EQ(row_for(rows, Position::FirstBase).backup, std::optional<size_t>{9});
  EXPECT_EQ(row_for(rows, Position::DesignatedHitter).backup, std::optional<size_t>{9});

  const std::vector<DepthRow> empty = build_depth_chart({}, {});
  ASSERT_EQ(empty.size(), 9u);
  for (const DepthRow& row : empty) {
    EXPECT_FALSE(row.backup);
    EXPECT_EQ(row.rest_below, 60);
  }
}

TEST(RestStarters, TiredStarterSitsForAFresherUnusedBackup) {
  std::vector<Hitter> hitters = starters_at_fill_positions(50);
  hitters.push_back(average_hitter(50, Position::C));
  const std::vector<LineupSpot> lineup = lineup_in_fill_order();
  std::vector<DepthRow> depth = {
      {9, Position::C, 86}, {9, Position::Shortstop, 93}, {0, Position::DesignatedHitter, 60}};

  struct Case {
    const char* what;
    uint8_t catcher, shortstop, backup;
    int64_t at_c, at_ss;
  };
  // A starter sits when his condition is strictly under his line and the backup's is strictly
  // above his own: 70 is under 86 and 100 beats 70, but 86 is not under 86, and a backup at 70 is
  // no fresher than 70. C gets the shared backup ahead of shortstop when both starters are tired.
  for (const Case& c :
       {Case{"catcher rests", 70, 100, 100, 50, 2}, Case{"not below the line", 86, 100, 100, 1, 2},
        Case{"backup no fresher", 70, 100, 70, 1, 2}, Case{"backup used once", 70, 80, 100, 50, 2},
        Case{"second position gets him when the first keeps its starter", 90, 80, 100, 1, 50}}) {
    hitters[0].condition = c.catcher;
    hitters[1].condition = c.shortstop;
    hitters[9].condition = c.backup;
    // The lineup as passed in decides who is taken: even when the catcher is rested, at 70 against
    // the DH's 10, he does not come back as DH.
    hitters[8].condition = 10;  // the DH is worn out, but his backup (the catcher) is in the lineup
    const std::vector<LineupSpot> rested = rest_starters(hitters, lineup, depth);
    ASSERT_EQ(rested.size(), 9u);
    EXPECT_EQ(hitters[rested[0].hitter].id, c.at_c) << c.what;
    EXPECT_EQ(hitters[rested[1].hitter].id, c.at_ss) << c.what;
    EXPECT_EQ(hitters[rested[8].hitter].id, 9) << c.what;
    EXPECT_EQ(rested[0].position, Position::C);
  }
}

}  // namespace
}  // namespace engine::sim
