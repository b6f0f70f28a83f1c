/*
 * Pins how the titles of a universe are read from JSON, written back and filled in for saves. The
 * same text goes through two readers: read_naming works on the text and reports a line and column,
 * while deserialize_naming works on a parsed value and has no position to give. Expected records
 * are built by changing single titles of a base record with the helper below. The later tests
 * cover the titles that depend on the universe's exact name.
 */
#include "engine/universe/naming.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Takes the record by value and returns the changed copy, so calls nest to set several titles and
// the base stays as it was. The pointer to member lets one helper set any of the string titles.
universe::Naming with(universe::Naming naming, std::string universe::Naming::*field,
                      std::string title) {
  naming.*field = std::move(title);
  return naming;
}

// Filled by position, so the order here must follow the declaration order of Naming. A swap of two
// titles would still compile, as the entries are all strings.
universe::Naming real_world_titles() {
  return universe::Naming{"NCAA Tournament",
                          "College World Series",
                          "CWS",
                          "Omaha",
                          "CWS Finals",
                          "Player of the Year",
                          "Pitcher of the Year",
                          "Freshman of the Year",
                          "Coach of the Year",
                          "All-American",
                          "All-Conference",
                          "Gold Glove",
                          "Silver Slugger"};
}

// Returns the reader's complaint as text, or "no error" when the call gets through. Only
// JsonReadError is caught: an exception of another type leaves the helper and fails the test by
// itself.
std::string failure(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonReadError& error) {
    return error.what();
  }
  return "no error";
}

// Tail of the unknown-field message. The pieces join into one string, so the spaces before their
// closing quotes are part of the expected text.
const std::string kExpectedKeys =
    "expected one of `playoff`, `series`, `series_short`, `series_trip`, `finals`, "
    "`player_of_year`, "
    "`pitcher_of_year`, `freshman_of_year`, `coach_of_year`, `all_american`, `all_conference`, "
    "`gold_glove`, "
    "`silver_slugger`";

TEST(Naming, ReadsObjectsAndArraysOverTheDefaults) {
  struct Case {
    const char* text;
    universe::Naming naming;
  };
  // An object sets titles by key and an array sets them in record order. Titles that aren't given
  // keep their default, so ["A", "B"] changes only the playoff and series titles.
  const Case cases[] = {
      {"{}", universe::default_naming()},
      {R"({"playoff": "Big Dance"})",
       with(universe::default_naming(), &universe::Naming::playoff, "Big Dance")},
      {R"({"silver_slugger": "", "series": "S"})",
       with(with(universe::default_naming(), &universe::Naming::silver_slugger, ""),
            &universe::Naming::series, "S")},
      {R"(["A", "B"])", with(with(universe::default_naming(), &universe::Naming::playoff, "A"),
                             &universe::Naming::series, "B")},
      {"[]", universe::default_naming()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(universe::read_naming(parse_json_value(c.text)), c.naming) << c.text;
    EXPECT_EQ(universe::deserialize_naming(parse_json(c.text)), c.naming) << c.text;
  }
}

TEST(Naming, RefusesWhatIsNotANaming) {
  struct Case {
    const char* text;
    std::string from_text;
    std::string from_value;
  };
  const std::string unknown = "unknown field `Playoff`, " + kExpectedKeys;
  // The column is where the text reader stopped. In {"Playoff": "X"} the closing quote of the key
  // is character 10; in the duplicate case the closing quote of the second key is character 26.
  // The array of 14 shows the readers differ in more than position: the text reader takes 13
  // titles and stops at the opening quote of the next, column 58, while the value reader complains
  // of the whole length.
  const Case cases[] = {
      {R"({"Playoff": "X"})", unknown + " at line 1 column 10", unknown},
      {R"({"playoff": "a", "playoff": "b"})", "duplicate field `playoff` at line 1 column 26",
       "no error"},
      {R"({"playoff": null})", "invalid type: null, expected a string at line 1 column 16",
       "invalid type: null, expected a string"},
      {R"({"finals": 5})", "invalid type: integer `5`, expected a string at line 1 column 12",
       "invalid type: integer `5`, expected a string"},
      {R"(["1","2","3","4","5","6","7","8","9","10","11","12","13","14"])",
       "trailing characters at line 1 column 58",
       "invalid length 14, expected fewer elements in array"},
      {R"(["A", 2])", "invalid type: integer `2`, expected a string at line 1 column 7",
       "invalid type: integer `2`, expected a string"},
      {R"("titles")", "invalid type: string \"titles\", expected struct Naming at line 1 column 8",
       "invalid type: string \"titles\", expected struct Naming"},
      {"null", "invalid type: null, expected struct Naming at line 1 column 4",
       "invalid type: null, expected struct Naming"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failure([&] { universe::read_naming(parse_json_value(c.text)); }), c.from_text)
        << c.text;
    // A generic value has already merged a repeated key, so only text sees it twice.
    EXPECT_EQ(failure([&] { universe::deserialize_naming(parse_json(c.text)); }), c.from_value)
        << c.text;
  }
}

TEST(Naming, WritesOneCompactObjectInRecordOrder) {
  // The leading x must survive, which shows that the writer appends to the string and doesn't
  // replace it.
  std::string out = "x";
  universe::serialize_naming(universe::default_naming(), out);
  EXPECT_EQ(
      out,
      "x{\"playoff\":\"National Tournament\",\"series\":\"Championship Series\",\"series_short\":"
      "\"Championship Series\",\"series_trip\":\"Championship Series\",\"finals\":\"National "
      "Finals\","
      "\"player_of_year\":\"Player of the Year\",\"pitcher_of_year\":\"Pitcher of the Year\","
      "\"freshman_of_year\":\"Freshman of the Year\",\"coach_of_year\":\"Coach of the Year\","
      "\"all_american\":\"All-National\",\"all_conference\":\"All-Conference\",\"gold_glove\":"
      "\"Fielding Award\",\"silver_slugger\":\"Hitting Award\"}");

  // Holds one character of each kind the writer must escape: quote, backslash, newline and a
  // control character without a short escape. The two bytes in the other title are one UTF-8
  // letter.
  const universe::Naming odd =
      with(with(universe::default_naming(), &universe::Naming::playoff, "Say \"hi\"\\\n\x01"),
           &universe::Naming::finals, "Fin\xc3\xa1les");
  std::string text;
  serialize_naming(odd, text);
  EXPECT_NE(text.find(R"("Say \"hi\"\\\n\u0001")"), std::string::npos) << text;
  EXPECT_NE(text.find("Fin\xc3\xa1les"), std::string::npos) << "non-ASCII is written as it is";
  EXPECT_EQ(universe::read_naming(parse_json_value(text)), odd);
}

TEST(Naming, RealWorldTitlesComeFromTheEmbeddedText) {
  EXPECT_EQ(universe::real_world_naming(), real_world_titles());
  EXPECT_TRUE(universe::real_world_naming_member().is_object());
  // One member for each title, so nothing falls back to a default when these are used.
  EXPECT_EQ(universe::real_world_naming_member().size(), 13u);
}

TEST(Naming, SavesFillMissingTitlesFromTheirUniverse) {
  const std::optional<std::string_view> none;
  struct Case {
    std::optional<std::string_view> stored;
    std::optional<std::string_view> universe;
    universe::Naming naming;
  };
  // A stored object is laid over the titles of its universe, so {"playoff": "X"} in the real world
  // changes one title and keeps the other 12 real ones. A stored title wins even when it equals
  // the default, as Fielding Award does. The universe's name must match in case too, and a stored
  // array is read over the defaults whatever the universe is. With a repeated key the last value
  // counts, since the text becomes a generic value first.
  const Case cases[] = {
      {none, "Real World 2027", real_world_titles()},
      {none, "Fictional D1", universe::default_naming()},
      {none, none, universe::default_naming()},
      {R"({"playoff": "X"})", "Real World 2027",
       with(real_world_titles(), &universe::Naming::playoff, "X")},
      {R"({"playoff": "X"})", "Fictional D1",
       with(universe::default_naming(), &universe::Naming::playoff, "X")},
      {R"({"gold_glove": "Fielding Award"})", "Real World 2027",
       with(real_world_titles(), &universe::Naming::gold_glove, "Fielding Award")},
      {"{}", "real world 2027", universe::default_naming()},
      {R"(["A"])", "Real World 2027",
       with(universe::default_naming(), &universe::Naming::playoff, "A")},  // only objects merge
      {R"({"playoff": "a", "playoff": "b"})", none,
       with(universe::default_naming(), &universe::Naming::playoff, "b")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(universe::resolve_save_naming(c.stored, c.universe), c.naming)
        << c.stored.value_or("NULL");

  // Broken syntax is reported with its position, here after the 12 characters of the text.
  EXPECT_EQ(failure([] { universe::resolve_save_naming("{\"playoff\": ", std::nullopt); }),
            "EOF while parsing a value at line 1 column 12");
  // A fault in the shape has no position, as in deserialize_naming, because it is found in the
  // parsed value.
  EXPECT_EQ(
      failure([] { universe::resolve_save_naming(R"({"playoff": null})", "Real World 2027"); }),
      "invalid type: null, expected a string");
  EXPECT_EQ(failure([] { universe::resolve_save_naming(R"({"trophy": "T"})", "Real World 2027"); }),
            "unknown field `trophy`, " + kExpectedKeys);
}

TEST(Naming, LibraryRuleRestoresRealAwardTitlesOnlyForTheRealWorld) {
  universe::Naming naming = universe::default_naming();
  universe::apply_real_world_library_rule(naming, "Real World 2027");
  EXPECT_EQ(naming.gold_glove, "Gold Glove");
  EXPECT_EQ(naming.silver_slugger, "Silver Slugger");
  EXPECT_EQ(naming.playoff, "National Tournament");

  // The rule works title by title: one that differs from the default is left alone while the other
  // is still replaced.
  naming = with(universe::default_naming(), &universe::Naming::gold_glove, "Best Glove");
  apply_real_world_library_rule(naming, "Real World 2027");
  EXPECT_EQ(naming.gold_glove, "Best Glove");
  EXPECT_EQ(naming.silver_slugger, "Silver Slugger");

  naming = universe::default_naming();
  // The trailing space makes this another name, so nothing changes.
  apply_real_world_library_rule(naming, "Real World 2027 ");
  EXPECT_EQ(naming, universe::default_naming());
}

}  // namespace
}  // namespace engine
