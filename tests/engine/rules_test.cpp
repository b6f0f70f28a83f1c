/*
 * Checks both directions of the stored JSON form of the rules. Writing gives one compact text, and
 * reading that text restores equal rules. Reading is lenient about missing and unknown keys but
 * strict about types, number ranges, variant names and repeated keys, which it reports as a
 * JsonReadError with the position in the text.
 */
#include "engine/rules.hpp"

#include <gtest/gtest.h>

#include "engine/json_read.hpp"

namespace engine {
namespace {

TEST(Rules, DefaultsAreWrittenCompactInKeyOrder) {
  // The whole text is compared, so renaming, reordering or adding a key changes the stored form
  // and fails here. Fields at their default are written too.
  EXPECT_EQ(
      serialize_rules(Rules{}),
      R"({"field":64,"automatic_bids":true,"conference_tournaments":"standard","hosting_standards":true,)"
      R"("conference_weekends":10,"midweek_games":true,"coach_firing":true,"conference_invites":true,)"
      R"("promotion":0})");
}

TEST(Rules, WhatIsWrittenReadsBack) {
  // Each field differs from its default, so one lost in writing or reading would fall back and be
  // noticed. The values are given by position and must follow the field order of the struct. 255
  // is the top of the promotion range, and -3 shows that weekends may be negative.
  Rules rules{8, false, ConferenceTournaments::None, false, -3, false, false, false, 255};
  EXPECT_EQ(parse_rules(serialize_rules(rules)), rules);
  rules.conference_tournaments = ConferenceTournaments::FourTeam;
  EXPECT_EQ(parse_rules(serialize_rules(rules)), rules);
}

struct ReadCase {
  const char* text;
  Rules expected;
};

TEST(Rules, ReadsWhatTheStoredFormAllows) {
  Rules field_32;
  field_32.field = 32;
  Rules four_team;
  four_team.conference_tournaments = ConferenceTournaments::FourTeam;
  // An array gives the values in field order, and a short one leaves the rest at their defaults:
  // three entries set the field, the bids and the tournaments, while an empty array changes
  // nothing.
  Rules array_form;
  array_form.field = 16;
  array_form.automatic_bids = false;
  array_form.conference_tournaments = ConferenceTournaments::None;
  Rules twelve;
  twelve.field = 12;
  const ReadCase cases[] = {
      {"{}", Rules{}},
      {R"({"field":32})", field_32},
      {R"({"conference_tournaments":"four_team"})", four_team},
      {R"({"conference_tournaments":{"four_team":null}})", four_team},
      {R"({"rivalry_weeks":3,"field":32,"extra":{"a":[1,2]}})",
       field_32},  // rules of a later version
      {R"([16,false,"none"])", array_form},
      {"[]", Rules{}},
      {R"({"field":12})", twelve},  // only a new save refuses field sizes
      {" {\n  \"field\" : 32\n} ", field_32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_rules(c.text), c.expected) << c.text;
  }
}

struct RefusedCase {
  const char* text;
  const char* message;  // the reader's complaint with its position
};

TEST(Rules, RefusesWrongTypesRangesVariantsAndRepeats) {
  // The column is where the reader stood when it gave up. In the first case 300 fills columns 14
  // to 16, and 16 is reported. A repeated key is reported at the end of the key, column 19, before
  // its value is read. Variant names are case-sensitive, and 2147483648 is one above the i32
  // maximum.
  const RefusedCase cases[] = {
      {R"({"promotion":300})", "invalid value: integer `300`, expected u8 at line 1 column 16"},
      {R"({"field":-8})", "invalid value: integer `-8`, expected u64 at line 1 column 11"},
      {R"({"field":2.5})", "invalid type: floating point `2.5`, expected u64 at line 1 column 12"},
      {R"({"conference_weekends":2147483648})",
       "invalid value: integer `2147483648`, expected i32 at line 1 column 33"},
      {R"({"conference_tournaments":"Four_Team"})",
       "unknown variant `Four_Team`, expected one of `standard`, `four_team`, `none` at line 1 "
       "column 37"},
      {R"({"conference_tournaments":"playoffs"})",
       "unknown variant `playoffs`, expected one of `standard`, `four_team`, `none` at line 1 "
       "column 36"},
      {R"({"midweek_games":"yes"})",
       "invalid type: string \"yes\", expected a boolean at line 1 column 22"},
      {R"({"field":32,"field":16})", "duplicate field `field` at line 1 column 19"},
      {"\"standard\"",
       "invalid type: string \"standard\", expected struct Rules at line 1 column 10"},
      {"not json", "expected ident at line 1 column 2"},
      {"", "EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) {
    try {
      parse_rules(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const JsonReadError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
