/*
 * Checks the JSON text of a year's league totals in both directions. The writer must give one
 * exact text, while the reader also takes reordered keys, unknown keys and records written as
 * plain arrays. Damaged input is made by cutting the empty year's text at fixed offsets, and the
 * start of the error message is compared, so both the key order and the wording matter here.
 */
#include "engine/stats/league_totals.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/join_text.hpp"

namespace engine::stats {
namespace {

// The tests cut this text by offset: 2 is the quote before pa, 7 is pa's value, and the last four
// characters are the comma, the empty fielding list and the closing bracket. Changing the layout
// means working those offsets out again.
constexpr const char* kEmptyYear =
    R"([{"pa":0,"ab":0,"h":0,"doubles":0,"triples":0,"hr":0,"bb":0,"hbp":0,"sb":0,"cs":0},)"
    R"({"g":0,"gs":0,"outs":0,"r":0,"er":0,"hr":0,"bb":0,"hbp":0,"so":0,"def":0.0},[]])";
constexpr std::size_t kEmptyYearSize = std::string_view(kEmptyYear).size();

// The empty year with `count` characters at `at` replaced by `piece`.
std::string edited(std::size_t at, std::size_t count, std::string_view piece) {
  const std::string_view text = kEmptyYear;
  return join_text(text.substr(0, at), piece, text.substr(at + count));
}

LeagueTotals sample() {
  LeagueTotals t;
  // Values follow the key order of the empty year's text. Within the batting record no two are
  // equal, so swapped fields would show up.
  t.batting = {6000, 5400, 1400, 280, 30, 150, 500, 60, 120, 40};
  t.pitching = {550, 170, 4590, 800, 700, 150, 500, 60, 1100, -12.345};
  t.fielding = {{Position::FirstBase, 700, 510, 1.5, -0.25, 0.125, 0.0, 0.0},
                {Position::C, 650, 500, -3.0, 4.5, 0.0, 1.5, 3.001}};
  return t;
}

// Returns a plain text when parsing succeeds, so a case that should have been refused fails its
// comparison instead of passing unnoticed.
std::string error_of(std::string_view text) {
  try {
    parse_league_totals(text);
  } catch (const JsonReadError& error) {
    return error.what();
  }
  return "no error";
}

TEST(LeagueTotalsText, AYearWithNoGamesHasItsExactText) {
  EXPECT_EQ(serialize_league_totals({}), kEmptyYear);
  EXPECT_EQ(parse_league_totals(kEmptyYear), LeagueTotals{});
}

TEST(LeagueTotalsText, RoundTripsNegativeAndFractionalValues) {
  const std::string text = serialize_league_totals(sample());
  EXPECT_NE(text.find(R"("def":-12.345})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"({"position":"1B","pa":700,"outs":510,"oaa":1.5,"fld":-0.25,)"
                      R"("rng":0.125,"arm":0.0,"frm":0.0})"),
            std::string::npos)
      << text;
  EXPECT_EQ(parse_league_totals(text), sample());
}

TEST(LeagueTotalsText, ReadsKeysInAnyOrderUnknownKeysAndArrayRecords) {
  // Batting has its keys reversed plus an unknown nested one, pitching is a bare array, and
  // fielding mixes an array row with an object row. The bare 0 in the first row must read as a
  // double.
  const std::string reordered =
      R"( [ {"cs":40,"sb":120,"hbp":60,"bb":500,"hr":150,"triples":30,"doubles":280,"h":1400,)"
      R"("ab":5400,"pa":6000,"extra":[1,{"x":2}]},)"
      "\n"
      R"([550,170,4590,800,700,150,500,60,1100,-12.345],)"
      R"([["1B",700,510,1.5,-0.25,0.125,0,0.0],)"
      R"({"frm":3.001,"arm":1.5,"rng":0.0,"fld":4.5,"oaa":-3.0,"outs":500,"pa":650,)"
      R"("position":"C","note":"x"}]] )";
  EXPECT_EQ(parse_league_totals(reordered), sample());
}

TEST(LeagueTotalsText, RefusesDamagedTexts) {
  const std::string unknown_position =
      edited(kEmptyYearSize - 3, 2,
             R"([{"position":"P","pa":1,"outs":2,"oaa":0.0,"fld":0.0,)"
             R"("rng":0.0,"arm":0.0,"frm":0.0}])");
  // find gives the zero-based index of the opening quote, so adding 3 gives the one-based column
  // of the closing quote, where the error is reported.
  EXPECT_EQ(error_of(unknown_position),
            "unknown variant `P`, expected one of `C`, `1B`, `2B`, `SS`, `3B`, `LF`, `CF`, `RF`, "
            "`DH`, `SP`, `RP` at line 1 column " +
                std::to_string(unknown_position.find(R"("P")") + 3));

  struct Case {
    std::string text;
    std::string starts_with;
  };
  // In order: the fielding list removed, an object at the top level, a negative count, a count of
  // 2^32, and the pa key renamed, which is skipped as unknown and so leaves pa missing.
  const Case cases[] = {
      {edited(kEmptyYearSize - 4, 4, "]"), "invalid length 2"},
      {R"({"batting":{}})", "invalid type: map"},
      {edited(7, 1, "-1"), "invalid value: integer `-1`, expected u32"},
      {edited(7, 1, "4294967296"), "invalid value: integer"},
      {edited(2, 4, R"("px")"), "missing field `pa`"},
      {"[1,2", "EOF while parsing"},
  };
  // rfind with position 0 can match only at the start, so this compares the beginning of the
  // message and leaves the rest free.
  for (const Case& c : cases)
    EXPECT_EQ(error_of(c.text).rfind(c.starts_with, 0), 0u) << c.text << " -> " << error_of(c.text);
  // The largest count reads.
  EXPECT_EQ(parse_league_totals(edited(7, 1, "4294967295")).batting.pa, 4294967295u);
}

}  // namespace
}  // namespace engine::stats
