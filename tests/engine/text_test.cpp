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

TEST(Text, CountsCodePointsAndControls) {
  EXPECT_EQ(code_point_count("abc"), 3u);
  EXPECT_EQ(code_point_count("éé"), 2u);
  EXPECT_EQ(code_point_count("\xF0\x9F\x8F\x86"), 1u);
  EXPECT_TRUE(has_control_character("a\x7F"));
  EXPECT_TRUE(has_control_character("a\xC2\x9F"));
  EXPECT_FALSE(has_control_character("a\xC2\xA0"));
  EXPECT_FALSE(is_valid_utf8("a\xFF"));
  EXPECT_TRUE(is_valid_utf8("Über"));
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
