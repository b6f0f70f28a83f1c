/*
 * Builds both teams for a game from the rosters, cards and recent workload in a save, and checks
 * who starts, who bats and who is left in the bullpen. Each test changes rows in the fixture's
 * save first and then calls sides(), which prepares game 30 from what is stored at that moment.
 * Index 0 of the result is the away side, program 1, and index 1 the home side, program 2. The
 * later tests add the player's own pick and the cases in which no side can be built.
 */
#include "app/gameday/game_sides.hpp"

#include <gtest/gtest.h>

#include "app/error.hpp"
#include "app/gameday/side_records.hpp"
#include "engine/sim/position_value.hpp"
#include "tests/app/lineup/lineup_save_fixture.hpp"

namespace app::gameday {
namespace {

using engine::Position;
using lineup::Pregame;
using lineup::testing::full_card;
using lineup::testing::full_program;
using lineup::testing::LineupSave;

// Programs 1 (away, no card) and 2 (home, a card with its rotation reversed), everyone rated
// alike, so the staff's choices fall to roster order.
class GameSides : public ::testing::Test {
 protected:
  void SetUp() override {
    full_program(save, 1);
    full_program(save, 2);
    for (std::int64_t i = 0; i < 9; ++i)
      save.card_row(2, "order", i, 201 + i, std::string(lineup::testing::kFillCodes[i]));
    // Stores 254, 253, 252 and 251, so a starter of 254 shows that the card was used and 251 that
    // the staff chose.
    for (std::int64_t i = 0; i < 4; ++i) save.card_row(2, "rotation", i, 254 - i);
    save.card_row(2, "closer", 0, 256);
    save.card_row(2, "setup", 0, 255);
  }

  // The defaults are a regular-season game with no player and no pick, so each test names only
  // what it changes.
  std::array<engine::sim::Side, 2> sides(std::int32_t day = 4, const std::string& stage = "regular",
                                         std::optional<std::int64_t> player = std::nullopt,
                                         const std::optional<Pregame>& pick = std::nullopt) {
    return prepare_game_sides(save.connection, season::GameRef{30, stage, 2, 1, day, false}, day,
                              player, pick);
  }

  // Gives "built" when nothing is thrown, which matches no expected message. It also holds each
  // refusal to the Fixed kind.
  std::string refusal(const std::function<void()>& build) {
    try {
      build();
    } catch (const AppError& error) {
      EXPECT_EQ(error.kind(), AppError::Kind::Fixed) << error.message();
      return error.message();
    }
    return "built";
  }

  static std::vector<std::int64_t> ids(const std::vector<engine::sim::Pitcher>& pitchers) {
    std::vector<std::int64_t> out;
    for (const auto& p : pitchers) out.push_back(p.id);
    return out;
  }

  // GoogleTest makes a new fixture for each test, so rows changed in one don't reach the next.
  LineupSave save;
};

TEST_F(GameSides, AwayFirstEachWithItsOwnCard) {
  const auto built = sides();
  EXPECT_EQ(built[0].starter.id, 151);  // the staff's rotation
  EXPECT_EQ(built[0].lineup.size(), 9u);
  EXPECT_EQ(built[0].bench.size(), 4u);
  EXPECT_EQ(built[1].starter.id, 254);  // the card's first starter on day 4
  // The card's four starters stay out of the bullpen in a regular game, which leaves the closer
  // and the setup man.
  EXPECT_EQ(ids(built[1].bullpen), (std::vector<std::int64_t>{256, 255}));
  for (std::int64_t i = 0; i < 9; ++i) EXPECT_EQ(built[1].lineup[i].hitter.id, 201 + i);

  EXPECT_EQ(sides(4, "regional")[1].starter.id, 251);  // other stages ignore the rotation
}

TEST_F(GameSides, ACardNamingAReleasedPlayerGivesWayToTheStaffs) {
  // 252 stands in the card's rotation. Without him five arms remain: 251, 253, 254 and 255 make up
  // the staff's rotation, so only 256 is left for the bullpen although the card names 255 for
  // setup.
  save.connection.exec("UPDATE players SET status = 'departed' WHERE id = 252");
  const auto built = sides();
  EXPECT_EQ(built[1].starter.id, 251);
  // The staff's rotation takes the best four arms; nobody is moved to the front.
  EXPECT_EQ(ids(built[1].bullpen), (std::vector<std::int64_t>{256}));
}

TEST_F(GameSides, TheWeeksWorkloadDecidesWhoMayStart) {
  save.game(29, 3, 2, 1);  // yesterday
  save.pitching_line(29, 151, 1, 1, 100);
  save.game(28, -3, 2, 1);  // seven days ago: out of the window
  save.pitching_line(28, 152, 1, 1, 120);
  save.game(27, 3, 2, 1, false);  // not played
  save.pitching_line(27, 153, 1, 1, 120);
  save.batting_line(29, 101, 1, 0, "C");

  // Only yesterday's game counts, so 151 is passed over and 152 starts in spite of his line in
  // game 28.
  const auto built = sides();
  EXPECT_EQ(built[0].starter.id, 152);
  const auto tournament = sides(4, "regional");
  EXPECT_EQ(tournament[0].starter.id, 152);
  // In a tournament the bullpen holds everyone but the starter: five of the six arms, with the
  // tired 151 last.
  EXPECT_EQ(ids(tournament[0].bullpen), (std::vector<std::int64_t>{155, 156, 153, 154, 151}));
  EXPECT_FALSE(tournament[0].bullpen.back().readiness.relief_available);
  // Looks in both places, since a tired catcher may start or sit. The flag begins false, so a
  // player found in neither fails too.
  bool catcher_seen = false;
  for (const auto& entry : built[0].lineup)
    if (entry.hitter.id == 101) catcher_seen = entry.hitter.condition < 100;
  for (const auto& hitter : built[0].bench)
    if (hitter.id == 101) catcher_seen = hitter.condition < 100;
  EXPECT_TRUE(catcher_seen);
}

TEST_F(GameSides, ThePickSetsThePlayersSideOnly) {
  Pregame pick;
  pick.starter = 153;
  // 110 to 113 stand in for 101, 102, 103 and 108. The ids don't run in order, so the batting
  // order checked below can only come from the pick.
  pick.order = std::vector<engine::sim::Slot>{
      {110, Position::C},          {111, Position::Shortstop}, {112, Position::CenterField},
      {104, Position::SecondBase}, {105, Position::ThirdBase}, {106, Position::RightField},
      {107, Position::LeftField},  {113, Position::FirstBase}, {109, Position::DesignatedHitter}};
  const auto plain = sides();
  const auto picked = sides(4, "regular", 1, pick);
  EXPECT_EQ(picked[0].starter.id, 153);
  std::vector<std::int64_t> lineup;
  for (const auto& entry : picked[0].lineup) lineup.push_back(entry.hitter.id);
  EXPECT_EQ(lineup, (std::vector<std::int64_t>{110, 111, 112, 104, 105, 106, 107, 113, 109}));
  // Comparing the written form covers everything that write_side records, not just the starter and
  // the order.
  EXPECT_EQ(write_side(picked[1]), write_side(plain[1]));

  // A pick for a program not in the game changes nothing.
  const auto elsewhere = sides(4, "regular", 7, pick);
  EXPECT_EQ(write_side(elsewhere[0]), write_side(plain[0]));
}

TEST_F(GameSides, APickThatCannotBePlayedIsRefused) {
  // Starts from a playable order, 101 to 109, and changes one slot. For example, order_with(3,
  // 101) puts 101 in place of 104 while he still stands in slot 0.
  auto order_with = [](std::int64_t slot, std::int64_t player) {
    std::vector<engine::sim::Slot> order;
    for (std::int64_t i = 0; i < 9; ++i)
      order.push_back({101 + i, engine::sim::kFillOrder[static_cast<size_t>(i)]});
    order[static_cast<size_t>(slot)].player_id = player;
    return order;
  };
  struct Case {
    const char* what;
    std::vector<engine::sim::Slot> order;
    std::string message;
  };
  // 101 already has slot 0, so this is the unchanged order, and dropping the last slot is its only
  // fault.
  std::vector<engine::sim::Slot> eight = order_with(0, 101);
  eight.pop_back();
  const std::vector<Case> cases = {
      {"eight slots", eight, "a lineup needs nine hitters"},
      {"a pitcher", order_with(8, 151), "he isn't on your roster"},
      {"another program's hitter", order_with(3, 204), "he isn't on your roster"},
      {"a hitter twice", order_with(3, 101), "a player can only bat once"},
  };
  for (const Case& c : cases) {
    // The starter is left unset, so the refusal can only be about the order.
    Pregame pick;
    pick.order = c.order;
    EXPECT_EQ(refusal([&] { sides(4, "regular", 1, pick); }), c.message) << c.what;
  }
}

TEST_F(GameSides, ProgramsThatCannotFieldASideAreRefused) {
  save.program(3);  // nobody rostered
  save.program(4);  // hitters only
  for (std::int64_t i = 0; i < 13; ++i) save.player(401 + i, 4, "1B");
  save.program(5);  // eight hitters
  for (std::int64_t i = 0; i < 8; ++i) save.player(501 + i, 5, "1B");
  // With a pitcher on the roster, a ninth hitter is all that program 5 lacks.
  save.player(551, 5, "SP");
  struct Case {
    std::int64_t away;
    std::string message;
  };
  for (const Case& c :
       {Case{3, "no roster"}, Case{4, "no pitchers"}, Case{5, "a lineup needs nine hitters"}}) {
    EXPECT_EQ(refusal([&] {
                // Program 1 is at home with a full roster, so the fault lies with the away side.
                // No player or pick is given: a side the staff puts together is held to the same
                // nine hitters as a picked one.
                prepare_game_sides(save.connection, season::GameRef{30, "regular", 1, c.away, 4}, 4,
                                   std::nullopt, std::nullopt);
              }),
              c.message)
        << c.away;
  }
}

}  // namespace
}  // namespace app::gameday
