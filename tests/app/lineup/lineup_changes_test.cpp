// save_lineup, reset_lineup and auto_depth through the dispatcher: their refusals in order,
// what they store, and that the next simulated game plays the stored card.
#include <gtest/gtest.h>

#include "tests/app/lineup/lineup_command_save.hpp"

namespace app::lineup {
namespace {

using testing::depth_json;
using testing::full_card;
using testing::full_order;
using testing::full_program;
using testing::LineupCommandSave;
using testing::slots_json;

// A null `depth` leaves the key out, whereas a null closer or setup stays in the card as an
// explicit null. The rotation is fixed at 151 to 154, so passing 154 as closer clashes with the
// last starter.
Json card_json(Json order, Json depth = nullptr, Json closer = 155, Json setup = 156) {
  Json card = {{"order", std::move(order)}, {"rotation", {151, 152, 153, 154}}};
  card["closer"] = std::move(closer);
  card["setup"] = std::move(setup);
  if (!depth.is_null()) card["depth"] = std::move(depth);
  return card;
}

// Programs 1 and 2 with full rosters; program 1 is the player's and has a stored card with
// one depth row; they meet, unplayed, on day 3.
class LineupChanges : public ::testing::Test, public LineupCommandSave {
 protected:
  // Rows go in through `save` before a test's first ask(), because ask() moves the connection into
  // the session. full_card stores 9 + 4 + 1 + 1 = 15 card rows, the figure compared with
  // card_rows() below.
  void SetUp() override {
    full_program(save, 1);
    full_program(save, 2);
    full_card(save, 1);
    save.depth_row(1, "SS", 111, 40);
    save.game(1, 3, 1, 2, false);
    choose(1);
  }
  dispatch::Reply save_card(const Json& card) { return ask("save_lineup", {{"card", card}}); }
};

TEST_F(LineupChanges, RefusalsInOrderStoreNothing) {
  Json eight = full_order(1);
  eight.erase(8);
  Json pitcher_bats = full_order(1);
  // 151 is on program 1's roster, but as a pitcher, so the roster refusal also covers players who
  // aren't hitters.
  pitcher_bats[8]["player_id"] = 151;
  const Json two_for_c = Json::array({depth_json("C", 110, 50), depth_json("C", 111, 50)});
  struct Case {
    const char* label;
    Json card;
    const char* error;
  };
  // The first case breaks two rules and expects the lineup message, which pins the order of those
  // two checks. The later cases hold one fault apiece: 101 is one past the top rest line, 210 is a
  // hitter of program 2, and 102 already bats at SS.
  const Case cases[] = {
      {"eight slots, bad depth too", card_json(eight, two_for_c), "a lineup needs nine hitters"},
      {"a pitcher bats", card_json(pitcher_bats), "a player in the lineup isn't on the roster"},
      {"closer starts", card_json(full_order(1), nullptr, 154), "the closer can't also start"},
      {"spot off the lineup", card_json(full_order(1), Json::array({depth_json("SP", 110, 50)})),
       "the depth chart has a spot that isn't in the lineup"},
      {"two rows for C", card_json(full_order(1), two_for_c), "a spot can only have one backup"},
      {"rest line 101", card_json(full_order(1), Json::array({depth_json("C", 110, 101)})),
       "rest lines run from 0 to 100"},
      {"pitcher as backup", card_json(full_order(1), Json::array({depth_json("C", 151, 50)})),
       "a backup isn't on the roster"},
      {"other program's backup", card_json(full_order(1), Json::array({depth_json("C", 210, 50)})),
       "a backup isn't on the roster"},
      {"batting backup", card_json(full_order(1), Json::array({depth_json("C", 102, 50)})),
       "a backup can't also start"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(save_card(c.card).error, c.error) << c.label;
    EXPECT_EQ(card_rows(), 15) << c.label;
    // The cases share one save, so rows left behind by a refused card show up here. The total
    // alone isn't enough: a stored card with a single depth row would also count 1, so this looks
    // for SetUp's own row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM depth_charts WHERE position = 'SS' AND player_id = 111"),
              1)
        << c.label;
    EXPECT_EQ(depth_rows(), 1) << c.label;
  }
  const dispatch::Reply missing = ask("save_lineup");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("`card`"), std::string::npos) << missing.error;
}

TEST_F(LineupChanges, StoresTheCardAsSent) {
  // The rows are sent DH first, with both ends of the rest-line range, 100 and 0, and a null
  // backup for C.
  const Json depth = Json::array({depth_json("DH", 110, 100), depth_json("C", std::nullopt, 0)});
  const dispatch::Reply reply = save_card(card_json(full_order(1), depth, nullptr, 156));
  ASSERT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.value["custom"], true);
  EXPECT_TRUE(reply.value["card"]["closer"].is_null());
  EXPECT_EQ(reply.value["card"]["setup"], 156);
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'order'"), 9);
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'rotation'"), 4);
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'closer'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'setup' AND player_id = 156"), 1);
  // Slots count from 0, so slot 8 is the ninth hitter: full_order gives 100 + 1 + 8 = 109 at DH.
  EXPECT_EQ(count("SELECT COUNT(*) FROM lineup_cards WHERE kind = 'order' AND slot = 8 AND "
                  "player_id = 109 AND position = 'DH'"),
            1);
  // Two and not three, because saving a card replaces the whole chart, SetUp's SS row included.
  EXPECT_EQ(depth_rows(), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM depth_charts WHERE position = 'DH' AND player_id = 110 "
                  "AND rest_below = 100"),
            1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM depth_charts WHERE position = 'C' AND player_id IS NULL"),
            1);
  EXPECT_EQ(reply.value["card"]["depth"],
            Json::array({depth_json("C", std::nullopt, 0), depth_json("DH", 110, 100)}))
      << "the card in force shows its rows in fill order";
}

TEST_F(LineupChanges, WithoutDepthRowsTheStaffChartIsShown) {
  const dispatch::Reply reply = save_card(card_json(full_order(1)));
  ASSERT_TRUE(reply.ok) << reply.error;
  // Leaving out `depth` still clears SetUp's SS row, so an earlier chart doesn't live on under a
  // new card.
  EXPECT_EQ(depth_rows(), 0);
  EXPECT_EQ(reply.value["custom"], true);
  EXPECT_EQ(reply.value["card"]["depth"], ask("auto_depth", {{"order", full_order(1)}}).value);
}

TEST_F(LineupChanges, TheNextSimulatedGamePlaysTheStoredCard) {
  // The bench catcher, shortstop, centre fielder and first baseman start instead.
  const Json order = slots_json({{112, "CF"},
                                 {111, "SS"},
                                 {110, "C"},
                                 {104, "2B"},
                                 {105, "3B"},
                                 {106, "RF"},
                                 {107, "LF"},
                                 {113, "1B"},
                                 {101, "DH"}});
  Json card = card_json(order);
  // Reversing the rotation puts 151 fourth. With 154 left there, the stored card and the staff
  // would name the same starter and the pitching check below would prove nothing.
  card["rotation"] = {154, 153, 152, 151};  // the staff would start 154 on day 3
  ASSERT_TRUE(save_card(card).ok);
  const dispatch::Reply sim = ask("sim", {{"scope", "day"}});
  ASSERT_TRUE(sim.ok) << sim.error;
  // `entered IS NULL` keeps the starting nine and drops substitutes. Sorting by slot gives the
  // batting order, so the rows compare directly with `order`.
  auto starters = db().prepare(
      "SELECT player_id, position FROM batting_lines WHERE program_id = 1 AND entered IS NULL "
      "ORDER BY slot");
  Json played = Json::array();
  while (starters.step())
    played.push_back(
        {{"player_id", starters.column_int(0)}, {"position", starters.column_text(1)}});
  EXPECT_EQ(played, order);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pitching_lines WHERE program_id = 1 AND seq = 0 AND "
                  "player_id = 151"),
            1)
      << "day 3 is the fourth starter's turn";
}

TEST_F(LineupChanges, ResetDropsCardAndDepthRows) {
  // The second pass resets when nothing is stored any more and must succeed with the same answer.
  for (int pass = 0; pass < 2; ++pass) {
    const dispatch::Reply reply = ask("reset_lineup");
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_EQ(reply.value["custom"], false);
    EXPECT_EQ(reply.value["card"], reply.value["auto"]);
    EXPECT_EQ(card_rows(), 0);
    EXPECT_EQ(depth_rows(), 0);
  }
}

TEST_F(LineupChanges, AutoDepthFillsInFillOrderAndStoresNothing) {
  const Json forward = full_order(1);
  Json backward = Json::array();
  // The same nine in reverse batting order: equal replies show that the chart depends on who plays
  // where, not on the slots.
  for (auto it = forward.rbegin(); it != forward.rend(); ++it) backward.push_back(*it);
  const dispatch::Reply a = ask("auto_depth", {{"order", forward}});
  const dispatch::Reply b = ask("auto_depth", {{"order", backward}});
  ASSERT_TRUE(a.ok) << a.error;
  ASSERT_EQ(a.value.size(), 9u);
  const char* fill[] = {"C", "SS", "CF", "2B", "3B", "RF", "LF", "1B", "DH"};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(a.value[i]["position"], fill[i]) << i;
  EXPECT_EQ(a.value[0]["backup"], 110) << "the bench catcher backs up the catcher";
  EXPECT_EQ(b.value, a.value);
  EXPECT_EQ(card_rows(), 15);
  EXPECT_EQ(depth_rows(), 1);

  Json eight = forward;
  eight.erase(0);
  Json with_pitcher = forward;
  with_pitcher[0]["player_id"] = 151;
  EXPECT_EQ(ask("auto_depth", {{"order", eight}}).error, "a lineup needs nine hitters");
  EXPECT_EQ(ask("auto_depth", {{"order", with_pitcher}}).error,
            "a player in the lineup isn't on the roster");
}

TEST(LineupFrame, CommandsNeedASaveAndAProgram) {
  const std::pair<const char*, Json> commands[] = {
      {"lineup", Json::object()},
      {"save_lineup", {{"card", card_json(full_order(1))}}},
      {"reset_lineup", Json::object()},
      {"auto_depth", {{"order", full_order(1)}}},
  };
  for (const auto& [command, args] : commands) {
    // invoke() is called directly because ask() would first put the save into the session, and
    // this refusal couldn't occur.
    LineupCommandSave none;
    EXPECT_EQ(dispatch::invoke(none.context, command, args).error, "no save is open") << command;
    // Roster and card exist but choose() is never called. The 15 rows show that saving and
    // resetting stop before they touch the card.
    LineupCommandSave s;
    full_program(s.save, 1);
    full_card(s.save, 1);
    EXPECT_EQ(s.ask(command, args).error, "choose a program first") << command;
    EXPECT_EQ(s.card_rows(), 15) << command;
    LineupCommandSave empty;
    empty.save.program(1);
    empty.choose(1);
    EXPECT_EQ(empty.ask(command, args).error, "no roster") << command;
  }
}

}  // namespace
}  // namespace app::lineup
