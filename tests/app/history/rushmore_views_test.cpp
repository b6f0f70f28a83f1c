// rushmore and rushmore_candidates through the dispatcher, with the faces they write.
#include <string>
#include <vector>

#include "tests/app/history/mountain_league.hpp"

namespace app::history {
namespace {

using namespace test::league;

const Json kAlder = {{"scope", {{"kind", "program"}, {"id", 10}}}};

std::vector<Id> player_ids(const Json& faces) {
  std::vector<Id> ids;
  for (const Json& face : faces) ids.push_back(face["player_id"]);
  return ids;
}

TEST(RushmoreCandidates, EveryFinishedCareerOfTheProgramRanked) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_mountain_save(context);
  const Json faces = test::call(context, "rushmore_candidates");
  // The ranking includes careers that don't qualify, so 109 stands second with a single season.
  // Players 102, 104 and 108 are already on the mountain and are listed all the same.
  EXPECT_EQ(player_ids(faces),
            (std::vector<Id>{101, 109, 102, 103, 104, 105, 106, 110, 111, 107, 108}));
  // The score is written with all its digits, so even a change in the order of the floating-point
  // sums can alter this text. Honors are grouped by kind and by whether they are national, which
  // splits the gold gloves into 2 and 1.
  EXPECT_EQ(
      faces[0].dump(),
      R"({"player_id":101,"name":"P 101","position":"SS","program_id":10,)"
      R"("school":"Alder State","colors":{"primary":"#112233","secondary":"#445566"},)"
      R"("face_key":"101|P 101|Dallas, TX","first":2027,"last":2028,"seasons":2,)"
      R"("war":6.0,"score":0.7999999999999999,"qualified":true,"honors":[{"kind":"gold_glove",)"
      R"("national":true,"count":2},{"kind":"gold_glove","national":false,"count":1}],)"
      R"("titles":0,"omaha":0,"best_finish":"regional","best_year":2028,"carved":null,)"
      R"("picked_by":null})");
  // Qualified: two seasons and at least 3.0 WAR.
  const std::vector<std::pair<std::size_t, bool>> qualified = {
      {1, false}, {9, true}, {10, false}};  // 109 one season; 107 exactly 3.0; 108 2.999
  // The indexes point into the ranked list above: 1 is 109, 9 is 107 and 10 is 108. The WAR limit
  // includes 3.0 itself.
  for (const auto& [index, expected] : qualified)
    EXPECT_EQ(faces[index]["qualified"], expected) << faces[index]["player_id"];
}

TEST(RushmoreCandidates, NothingBeforeTheFirstCloseAndNothingWithoutAProgram) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_history_save(context, 10);
  // A chosen program without candidates gives an empty list, while having no program is an error.
  EXPECT_EQ(test::call(context, "rushmore_candidates").dump(), "[]");
  AppContext no_program;
  test::open_history_save(no_program);
  EXPECT_EQ(test::call_error(no_program, "rushmore_candidates"), "choose a program first");
}

TEST(Rushmore, FacesNextInLineAndArrivals) {
  test::ScopedDataDir dir;
  AppContext context;
  test::open_mountain_save(context);
  const Json mountain = test::call(context, "rushmore", kAlder);
  EXPECT_EQ(player_ids(mountain["faces"]), (std::vector<Id>{102, 104, 108}))
      << "by rank, not by carving year";
  EXPECT_EQ(mountain["faces"][1]["carved"], 2029);
  EXPECT_EQ(mountain["faces"][1]["picked_by"], "Ann Ash");
  // A pick whose coach can't be named shows the same null as an automatic face, so this field
  // alone doesn't tell the two apart.
  EXPECT_TRUE(mountain["faces"][2]["picked_by"].is_null()) << "the picking coach has left";
  // Player 107 also qualifies and comes next in rank, but falls outside the five.
  EXPECT_EQ(player_ids(mountain["next"]), (std::vector<Id>{101, 105, 106, 110, 111}))
      << "five at most; 109 has one season, 103 was displaced by a pick";
  // Events run from the latest year back. A replaced player is named only where the arrival pushed
  // someone out, as 104 did with 103.
  EXPECT_EQ(mountain["events"].dump(),
            R"([{"year":2029,"player_id":108,"name":"P 108","school":"Alder State",)"
            R"("replaced_id":null,"replaced":null,"picked_by":null},)"
            R"({"year":2029,"player_id":104,"name":"P 104","school":"Alder State",)"
            R"("replaced_id":103,"replaced":"P 103","picked_by":"Ann Ash"},)"
            R"({"year":2028,"player_id":103,"name":"P 103","school":"Alder State",)"
            R"("replaced_id":null,"replaced":null,"picked_by":null},)"
            R"({"year":2028,"player_id":102,"name":"P 102","school":"Alder State",)"
            R"("replaced_id":null,"replaced":null,"picked_by":null}])");
  EXPECT_EQ(mountain["editable"], true);
  EXPECT_EQ(mountain["seasons"], 2);
}

TEST(Rushmore, OtherScopesAreNotEditableAndHaveNoBar) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  const Json nation = test::call(context, "rushmore", {{"scope", {{"kind", "national"}}}});
  EXPECT_EQ(nation["faces"].dump(), "[]");
  // The bar from a pick holds only for the mountain it was made on: 103 is kept out of Alder's
  // line but stands in the nation's. So do 102 and 104, who are faces at Alder but not here.
  // Player 109 is still missing, since a single season doesn't qualify in this scope either.
  EXPECT_EQ(player_ids(nation["next"]), (std::vector<Id>{101, 102, 103, 104, 105}));
  EXPECT_EQ(nation["editable"], false);
  EXPECT_EQ(nation["seasons"], 2) << "the save's seasons, whatever the scope";
  EXPECT_EQ(
      test::call(context, "rushmore", {{"scope", {{"kind", "conference"}, {"id", 1}}}})["editable"],
      false);
  const Json birch =
      test::call(context, "rushmore", {{"scope", {{"kind", "program"}, {"id", 11}}}});
  // The reply keeps its full shape for a program with nothing to show, with empty lists rather
  // than null.
  EXPECT_EQ(birch.dump(), R"({"faces":[],"next":[],"events":[],"editable":false,"seasons":2})");

  connection.exec("UPDATE coaches SET role = 'assistant'");
  EXPECT_EQ(test::call(context, "rushmore", kAlder)["editable"], false) << "no head coach";
  // The kind is matched case for case, and a wrong one is refused with the list of allowed names.
  EXPECT_EQ(test::call_error(context, "rushmore", {{"scope", {{"kind", "Program"}, {"id", 3}}}}),
            "invalid args `scope` for command `rushmore`: unknown variant `Program`, expected one "
            "of `national`, `conference`, `program`");
}

TEST(Rushmore, AnEventOfAPlayerWithoutSeasonsShowsNoSchool) {
  test::ScopedDataDir dir;
  AppContext context;
  db::Connection& connection = test::open_mountain_save(context);
  test::LeagueBuilder builder(connection);
  // Player 120 has neither a program nor a season, so there is no school to take a name from. His
  // event stays in the list with an empty string, not null.
  builder.add(Player{.id = 120, .status = "departed"});
  builder.add(RushmoreEvent{.year = 2027, .scope = "national", .scope_id = 0, .player_id = 120});
  const Json events =
      test::call(context, "rushmore", {{"scope", {{"kind", "national"}}}})["events"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["school"], "");
}

}  // namespace
}  // namespace app::history
