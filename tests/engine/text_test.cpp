#include "engine/text.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {"  a b  ", "a b"},
      {"\t\r\n x \n", "x"},
      {"\xC2\xA0nbsp\xE3\x80\x80", "nbsp"},  // no-break space, ideographic space
      {"\xE2\x80\x8Bzw", "\xE2\x80\x8Bzw"},  // a zero-width space is not white space
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trim_unicode(c.text), c.trimmed) << c.text;
}

TEST(Text, CountsCodePointsAndChecksEncoding) {
  EXPECT_EQ(code_point_count("abc"), 3u);
  EXPECT_EQ(code_point_count("éé"), 2u);
  EXPECT_EQ(code_point_count("\xF0\x9F\x8F\x86"), 1u);
  EXPECT_FALSE(is_valid_utf8("a\xFF"));
  EXPECT_TRUE(is_valid_utf8("Über"));
}

// One class for every typed text and for the log's escaping: what shows nothing or breaks a line.
TEST(Text, InvisibleCharactersAreControlsFormatsAndSeparators) {
  const struct {
    std::string_view text;
    bool invisible;
  } cases[] = {
      {std::string_view("a\0b", 3), true},
      {"a\x07", true},               // BEL
      {"a\x7F", true},               // DEL
      {"a\xC2\x85", true},           // NEL, a C1 control
      {"a\xC2\x9F", true},           // last C1 control
      {"a\xC2\xAD", true},           // soft hyphen
      {"a\xD8\x9C", true},           // Arabic letter mark
      {"a\xE2\x80\x8B", true},       // zero-width space
      {"a\xE2\x80\x8F", true},       // right-to-left mark
      {"a\xE2\x80\xA8", true},       // line separator
      {"a\xE2\x80\xA9", true},       // paragraph separator
      {"a\xE2\x80\xAA", true},       // first embedding
      {"a\xE2\x80\xAE", true},       // right-to-left override
      {"a\xE2\x81\xA0", true},       // word joiner
      {"a\xE2\x81\xA6", true},       // left-to-right isolate
      {"a\xEF\xBB\xBF", true},       // byte-order mark
      {"a\xF3\xA0\x80\x80", true},   // first of the tag block, unassigned
      {"a\xF3\xA0\x80\x81", true},   // language tag
      {"a\xF3\xA0\x80\x9F", true},   // last unassigned before the tags
      {"a\xF3\xA0\x82\x80", false},  // past the tag block
      {"a\xF3\xA0\x81\xBF", true},   // cancel tag
      {"a\xC2\xA0"
       "b",
       false},                                               // no-break space
      {"Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x8F\x86", false},  // letters, a dash, an emoji
      {"a\xFF", false},                                      // a malformed byte is no character
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(has_invisible_character(c.text), c.invisible) << c.text;
  EXPECT_TRUE(shows_nothing(" \xE2\x80\x8B\t\xEF\xBB\xBF "));
  EXPECT_TRUE(shows_nothing(""));
  EXPECT_FALSE(shows_nothing("\xE2\x80\x8B."));
}

TEST(Text, LowersWithTheFullUnicodeMapping) {
  EXPECT_EQ(unicode_lower("ÉCOLE"), "école");
  EXPECT_EQ(unicode_lower("ΟΔΟΣ"), "οδος");           // final sigma
  EXPECT_EQ(unicode_lower("\xC4\xB0"), "i\xCC\x87");  // capital I with dot: two code points
  EXPECT_EQ(ascii_lower("ÉCOLE"), "École");
  EXPECT_TRUE(ascii_iequals("Fictional D1", "fictional d1"));
  EXPECT_FALSE(ascii_iequals("É", "é"));
}

TEST(Text, WritesShortestDecimalsWithoutExponent) {
  EXPECT_EQ(shortest_decimal(95.0), "95");
  EXPECT_EQ(shortest_decimal(-200.5), "-200.5");
  EXPECT_EQ(shortest_decimal(0.1), "0.1");
  EXPECT_EQ(shortest_decimal(1e21), "1000000000000000000000");
  EXPECT_EQ(shortest_decimal(std::nan("")), "NaN");
  EXPECT_EQ(shortest_decimal(-HUGE_VAL), "-inf");
}

}  // namespace
}  // namespace engine
