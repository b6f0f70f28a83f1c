/*
 * Checks that a universe written as JSON reads back equal and that faulty JSON is refused with an
 * exact message. Three of the tests take the small fixture universe, edit the struct or its JSON,
 * and hand the result to a reader. deserialize_universe takes a JSON value, while read_universe
 * takes what parse_json_value makes of a text.
 */
#include "engine/universe/universe_json.hpp"

#include <gtest/gtest.h>

#include "tests/engine/universe/universe_fixture.hpp"

namespace engine {
namespace {

TEST(UniverseJson, WritesRecordOrderAndReadsBackEqual) {
  universe::Universe u = test::small_universe();
  // A title other than the default shows that naming is really carried over, since missing naming
  // reads as the defaults.
  u.naming.finals = "Grand Finals";
  u.programs[0].lat = 41.5;
  const auto json = universe::universe_json(u);
  std::vector<std::string> keys;
  // ordered_json iterates in insertion order, so the keys come out in the order the writer added
  // them.
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "naming", "conferences", "programs"}));
  EXPECT_EQ(
      json["programs"][0].dump(),
      R"({"conference":"EAST","school":"School 0","nickname":"Hawks","city":"Springfield","state":"IL",)"
      R"("lat":41.5,"lon":-89.65,"prestige":50,"primary":"#112233","secondary":"#AABBCC"})");
  EXPECT_EQ(universe::deserialize_universe(json), u);
  EXPECT_EQ(universe::read_universe(parse_json_value(json.dump())), u);
}

TEST(UniverseJson, MissingNamingIsDefaultAndUnknownMembersAreSkipped) {
  auto json = universe::universe_json(test::small_universe());
  json.erase("naming");
  json["id"] = "whatever";
  json["programs"][0]["extra"] = true;
  json["programs"][0]["lat"] = 40;  // an integer is a number too
  universe::Universe u = universe::deserialize_universe(json);
  EXPECT_EQ(u.naming, universe::default_naming());
  EXPECT_EQ(u.programs[0].lat, 40.0);
}

TEST(UniverseJson, RefusesWholeOnTheFirstFault) {
  const struct {
    const char* what;
    void (*change)(nlohmann::ordered_json&);
    // Null means that only the refusal is checked, not its wording.
    const char* complaint;
  } cases[] = {
      {"no prestige", [](nlohmann::ordered_json& j) { j["programs"][1].erase("prestige"); },
       "missing field `prestige`"},
      {"latitude as text", [](nlohmann::ordered_json& j) { j["programs"][1]["lat"] = "41"; },
       "invalid type: string \"41\", expected f64"},
      {"prestige 256", [](nlohmann::ordered_json& j) { j["programs"][1]["prestige"] = 256; },
       "invalid value: integer `256`, expected u8"},
      {"prestige 55.5", [](nlohmann::ordered_json& j) { j["programs"][1]["prestige"] = 55.5; },
       "invalid type: floating point `55.5`, expected u8"},
      {"null school", [](nlohmann::ordered_json& j) { j["programs"][1]["school"] = nullptr; },
       "invalid type: null, expected a string"},
      {"no conferences", [](nlohmann::ordered_json& j) { j.erase("conferences"); },
       "missing field `conferences`"},
      {"unknown title", [](nlohmann::ordered_json& j) { j["naming"]["Playoff"] = "x"; }, nullptr},
  };
  for (const auto& c : cases) {
    // Fresh JSON for each case keeps one fault from hiding the next.
    auto json = universe::universe_json(test::small_universe());
    c.change(json);
    try {
      universe::deserialize_universe(json);
      // Reached only when the reader accepts the damaged JSON. An exception of another type isn't
      // caught below and fails the test as well.
      ADD_FAILURE() << c.what << " was read";
    } catch (const JsonReadError& error) {
      if (c.complaint) {
        EXPECT_EQ(std::string(error.what()), c.complaint) << c.what;
      }
    }
  }
}

TEST(UniverseJson, RepeatedKeyInTextIsRefused) {
  // The repeat has to arrive as text, because an ordered_json object holds a key only once. The
  // throw may come from the parser or from the reader; both calls sit inside the assertion.
  EXPECT_THROW(universe::read_universe(
                   parse_json_value(R"({"name":"a","name":"b","conferences":[],"programs":[]})")),
               JsonReadError);
}

}  // namespace
}  // namespace engine
