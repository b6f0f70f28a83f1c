/*
 * Checks that a lineup card written in player ids is either turned into roster indexes or refused
 * with one fixed message. The refusal cases start from the same sample card and roster, break one
 * or two things and compare the answer, which pins the order of the checks as well as their texts.
 * Depth entries are treated more gently: an entry whose backup cannot be used loses the backup,
 * and the card is not refused for it. A card without depth entries gets the chart that
 * build_depth_chart makes.
 */
#include "engine/sim/lineup_card.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sim/position_value.hpp"
#include "tests/engine/sim/roster_fixtures.hpp"

namespace engine::sim {
namespace {

using testing::sample_card;
using testing::sample_roster;

// Folds both outcomes into one string so that a table can compare them. The view is copied out of
// the local variant, so the text it points to has to outlive this call.
std::string_view refusal(const LineupCard& card, const Roster& roster) {
  const auto checked = validate_card(card, roster);
  const auto* message = std::get_if<std::string_view>(&checked);
  return message ? *message : "valid";
}

TEST(ValidateCard, ResolvesPlayersToTheirPlacesInTheRoster) {
  Roster roster = sample_roster();
  LineupCard card = sample_card();
  std::swap(card.order[0], card.order[8]);  // DH leads off
  // Starts with 104 so that index order differs from id order: 104 sits at index 3 of the
  // pitchers, and {104, 101, 102, 103} must come out as {3, 0, 1, 2}.
  card.rotation = {104, 101, 102, 103};
  card.depth = {{Position::Shortstop, 11, 70}};

  const auto checked = validate_card(card, roster);
  // The streamed std::get runs only when the assertion fails, which is when the variant holds the
  // message; on a resolved card it would throw.
  ASSERT_TRUE(std::holds_alternative<ResolvedCard>(checked)) << std::get<std::string_view>(checked);
  const ResolvedCard& resolved = std::get<ResolvedCard>(checked);
  ASSERT_EQ(resolved.lineup.size(), 9u);
  EXPECT_EQ(resolved.lineup[0], (LineupSpot{8, Position::DesignatedHitter}));
  EXPECT_EQ(resolved.lineup[8], (LineupSpot{0, Position::C}));
  EXPECT_EQ(resolved.rotation, (std::vector<size_t>{3, 0, 1, 2}));
  EXPECT_EQ(resolved.closer, 4u);
  EXPECT_EQ(resolved.setup, 5u);
  EXPECT_EQ(resolved.depth, (std::vector<DepthRow>{{10, Position::Shortstop, 70}}));
}

TEST(ValidateCard, FirstFailedCheckAnswers) {
  struct Case {
    const char* what;
    std::function<void(LineupCard&, Roster&)> change;
    std::string_view message;
  };
  const std::vector<Case> cases = {
      {"a pitcher at DH", [](LineupCard& c, Roster&) { c.order[8].player_id = 105; },
       kLineupNotOnRoster},
      {"a hitter who left", [](LineupCard& c, Roster&) { c.order[3].player_id = 77; },
       kLineupNotOnRoster},
      {"eight in the order, and a bad rotation too",
       [](LineupCard& c, Roster&) {
         // Two faults at once: the answer shows that the batting order is counted before the
         // rotation is looked at.
         c.order.pop_back();
         c.rotation.clear();
       },
       kLineupNeedsNine},
      {"a hitter twice", [](LineupCard& c, Roster&) { c.order[2].player_id = 1; }, kBatsOnce},
      {"two catchers", [](LineupCard& c, Roster&) { c.order[1].position = Position::C; },
       kOnePerPosition},
      {"an empty rotation", [](LineupCard& c, Roster&) { c.rotation.clear(); }, kRotationNeedsFour},
      {"five rostered starters", [](LineupCard& c, Roster&) { c.rotation.push_back(105); },
       kRotationNeedsFour},
      {"three starters", [](LineupCard& c, Roster&) { c.rotation.pop_back(); }, kRotationNeedsFour},
      {"a departed starter among four",
       [](LineupCard&, Roster& r) { r.pitchers.erase(r.pitchers.begin() + 2); },
       kStarterNotOnRoster},
      {"a departed starter among five",
       [](LineupCard& c, Roster&) {
         // Five names are also a wrong count, yet the unknown id 999 answers first: the rotation's
         // ids are looked up before its length is judged.
         c.rotation = {101, 102, 103, 104, 999};
       },
       kStarterNotOnRoster},
      {"a departed starter among two",
       [](LineupCard& c, Roster&) {
         c.rotation = {999, 101};
       },
       kStarterNotOnRoster},
      {"a hitter in the rotation", [](LineupCard& c, Roster&) { c.rotation[3] = 5; },
       kStarterNotOnRoster},
      {"a starter twice", [](LineupCard& c, Roster&) { c.rotation[3] = 101; }, kStartsOnce},
      {"a departed closer", [](LineupCard& c, Roster&) { c.closer = 999; }, kCloserNotOnRoster},
      {"a closer in the rotation, before the departed setup man",
       [](LineupCard& c, Roster&) {
         // 102 is a starter and 999 is unknown, so this answer shows that the closer is judged
         // before the setup man.
         c.closer = 102;
         c.setup = 999;
       },
       kCloserStarts},
      {"a departed setup man", [](LineupCard& c, Roster&) { c.setup = 999; }, kSetupNotOnRoster},
      {"a setup man in the rotation", [](LineupCard& c, Roster&) { c.setup = 104; }, kSetupStarts},
      {"closer and setup man the same", [](LineupCard& c, Roster&) { c.setup = 105; },
       kSetupCloses},
      {"no closer, no setup man",
       [](LineupCard& c, Roster&) {
         c.closer.reset();
         c.setup.reset();
       },
       "valid"},
      {"a setup man without a closer", [](LineupCard& c, Roster&) { c.closer.reset(); }, "valid"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since change edits both in place.
    LineupCard card = sample_card();
    Roster roster = sample_roster();
    c.change(card, roster);
    EXPECT_EQ(refusal(card, roster), c.message) << c.what;
  }
}

TEST(ValidateCard, WithoutDepthEntriesTheStaffSetsTheChart) {
  const Roster roster = sample_roster();
  const auto checked = validate_card(sample_card(), roster);
  ASSERT_TRUE(std::holds_alternative<ResolvedCard>(checked));
  const ResolvedCard& resolved = std::get<ResolvedCard>(checked);
  EXPECT_EQ(resolved.depth, build_depth_chart(roster.hitters, resolved.lineup));
  EXPECT_EQ(resolved.depth.size(), 9u);
}

TEST(ResolveDepthRows, KeepsOnlyBackupsWhoCanStillComeIn) {
  const Roster roster = sample_roster();
  std::vector<LineupSpot> lineup;
  for (size_t i = 0; i < 9; ++i) lineup.push_back({i, kFillOrder[i]});
  const std::vector<Depth> depth = {
      {Position::DesignatedHitter, 13, 55},  // a bench hitter: kept
      {Position::C, 4, 80},                  // now starts at 2B: no backup, the line stays
      {Position::Shortstop, 999, 65},        // left the roster
      {Position::C, 10, 20},                 // a second entry for C: ignored
      {Position::CenterField, std::nullopt, 250},
      {Position::StartingPitcher, 12, 50},  // not a lineup position
  };
  // The rows come out in fill order, not entry order: DH is entered first and comes last.
  // Positions without an entry get no row, and the 250 is held to 100.
  EXPECT_EQ(resolve_depth_rows(depth, roster.hitters, lineup),
            (std::vector<DepthRow>{{std::nullopt, Position::C, 80},
                                   {std::nullopt, Position::Shortstop, 65},
                                   {std::nullopt, Position::CenterField, 100},
                                   {12, Position::DesignatedHitter, 55}}));
}

}  // namespace
}  // namespace engine::sim
