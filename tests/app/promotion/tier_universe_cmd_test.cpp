/*
 * Checks the tier_universe command, which takes a universe as JSON and answers with the same
 * programs sorted into tier conferences by prestige. The fixture's ok and error helpers send the
 * command and hand back the reply or the error text. One test follows twelve programs through the
 * command, and the other sends arguments that don't form a universe.
 */
#include <gtest/gtest.h>

#include "tests/app/universes/universe_library_fixture.hpp"

namespace app::test {
namespace {

// Twelve programs in the sent order, prestige rising: the top six (the last six) form tier 1.
Json twelve_programs() {
  Json programs = Json::array();
  // Prestige runs from 0 to 55 in steps of 5, so programs 6 to 11 (30 to 55) are the top six. The
  // longitude differs for each program, which shows whether a reply entry still carries its own
  // data.
  for (int i = 0; i < 12; ++i)
    programs.push_back({{"conference", i < 6 ? "EAST" : "WEST"},
                        {"school", "School " + std::to_string(i)},
                        {"nickname", "Hawks"},
                        {"city", "Springfield"},
                        {"state", "IL"},
                        {"lat", 41.5},
                        {"lon", -87.5 + i},
                        {"prestige", 5 * i},
                        {"primary", "#AABBCC"},
                        {"secondary", "#112233"}});
  return {{"name", "Ladder"},
          {"conferences", Json::array({{{"abbrev", "EAST"}, {"name", "East"}},
                                       {{"abbrev", "WEST"}, {"name", "West"}}})},
          {"programs", programs}};
}

using TierUniverse = UniverseLibraryTest;

TEST_F(TierUniverse, AnswersTheTieredUniverseInTheSentOrder) {
  const Json sent = twelve_programs();
  const Json reply = ok("tier_universe", {{"universe", sent}});
  EXPECT_EQ(reply["name"], "Ladder");
  // Comparing the dumped text also fixes the key order, and shows that the sent EAST and WEST are
  // replaced.
  EXPECT_EQ(reply["conferences"].dump(),
            R"([{"abbrev":"T1","name":"Tier 1"},{"abbrev":"T2","name":"Tier 2"}])");
  ASSERT_EQ(reply["programs"].size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const Json& program = reply["programs"][i];
    EXPECT_EQ(program["school"], "School " + std::to_string(i));
    EXPECT_EQ(program["conference"], i >= 6 ? "T1" : "T2") << i;
    EXPECT_EQ(program["lon"], -87.5 + i);
  }
  // The keys come as universe_detail writes them.
  std::vector<std::string> keys;
  for (const auto& item : reply["programs"][0].items()) keys.push_back(item.key());
  // This order isn't alphabetical, so it holds only while Json keeps its keys in insertion order.
  EXPECT_EQ(keys, (std::vector<std::string>{"conference", "school", "nickname", "city", "state",
                                            "lat", "lon", "prestige", "primary", "secondary"}));
}

TEST_F(TierUniverse, AnArgumentThatIsNoUniverseIsRefused) {
  const std::string no_programs = error("tier_universe", {{"universe", {{"name", "No programs"}}}});
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with this text.
  EXPECT_EQ(no_programs.rfind("invalid args `universe` for command `tier_universe`: ", 0), 0u)
      << no_programs;
  EXPECT_NE(no_programs.find("missing field `"), std::string::npos) << no_programs;
  EXPECT_EQ(error("tier_universe").rfind("invalid args `universe` for command `tier_universe`", 0),
            0u);
}

}  // namespace
}  // namespace app::test
