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
      {"a\x07", true},              // BEL
      {"a\x7F", true},              // DEL
      {"a\xC2\x85", true},          // NEL, a C1 control
      {"a\xC2\x9F", true},          // last C1 control
      {"a\xC2\xAD", true},          // soft hyphen
      {"a\xD8\x9C", true},          // Arabic letter mark
      {"a\xE2\x80\x8B", true},      // zero-width space
      {"a\xE2\x80\x8F", true},      // right-to-left mark
      {"a\xE2\x80\xA8", true},      // line separator
      {"a\xE2\x80\xA9", true},      // paragraph separator
      {"a\xE2\x80\xAA", true},      // first embedding
      {"a\xE2\x80\xAE", true},      // right-to-left override
      {"a\xE2\x81\xA0", true},      // word joiner
      {"a\xE2\x81\xA6", true},      // left-to-right isolate
      {"a\xEF\xBB\xBF", true},      // byte-order mark
      {"a\xF3\xA0\x80\x80", true},  // first of the tag block, unassigned
      {"a\xF3\xA0\x80\x81", true},  // language tag
      {"a\xF3\xA0\x80\x9F", true},  // last unassigned before the tags
      {"a\xF3\xA0\x82\x80", true},  // past the tag block: still default-ignorable
      {"a\xF3\xA0\x81\xBF", true},  // cancel tag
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

// A zero-width joiner is part of what shows only between two emoji; anywhere else it hides.
TEST(Text, AJoinerIsVisibleInsideAnEmojiSequence) {
  const struct {
    const char* label;
    std::string_view text;
    bool invisible;
  } cases[] = {
      {"family", "Team \U0001F468\u200D\U0001F469\u200D\U0001F467", false},
      {"skin tone before the joiner", "\U0001F469\U0001F3FD\u200D\U0001F4BB", false},
      {"presentation selector before the joiner", "\U0001F3F3\uFE0F\u200D\U0001F308", false},
      {"text-style pictograph after the joiner", "\U0001F3C3\u200D\u2640\uFE0F", false},
      {"between letters", "Tw\u200Din", true},
      {"leading", "\u200D\U0001F468", true},
      {"trailing", "\U0001F468\u200D", true},
      {"letter then emoji", "a\u200D\U0001F468", true},
      {"emoji then letter", "\U0001F468\u200Da", true},
      {"two joiners", "\U0001F468\u200D\u200D\U0001F469", true},
      {"lone selector before the joiner", "\uFE0F\u200D\U0001F468", true},
      {"joined emoji beside a zero-width space", "\U0001F468\u200D\U0001F469\u200B", true},
      {"non-joiner between emoji", "\U0001F468\u200C\U0001F469", true},
  };
  for (const auto& c : cases) EXPECT_EQ(has_invisible_character(c.text), c.invisible) << c.label;
}

// Default-ignorable code points and fillers show nothing, so a text holding one is a look-alike of
// the text without it; a presentation selector is part of what shows only on an emoji.
TEST(Text, DefaultIgnorablesAndFillersAreInvisibleOutsideEmoji) {
  const struct {
    const char* label;
    std::string_view text;
    bool invisible;
  } cases[] = {
      {"combining grapheme joiner", "An\u034Fn", true},
      {"Hangul choseong filler", "Ring\u115F", true},
      {"Hangul jungseong filler", "Ring\u1160", true},
      {"Hangul filler", "Ring\u3164", true},
      {"halfwidth Hangul filler", "Ring\uFFA0", true},
      {"Khmer inherent vowel aq", "Ring\u17B4", true},
      {"Khmer inherent vowel aa", "Ring\u17B5", true},
      {"Mongolian variation selector", "Ring\u180B", true},
      {"variation selector 1", "Ring\uFE00", true},
      {"text selector after a letter", "Maine\uFE0E", true},
      {"emoji selector after a letter", "Maine\uFE0F", true},
      {"emoji selector after a digit", "Team 1\uFE0F", true},
      {"emoji selector alone", "\uFE0F", true},
      {"variation selector supplement", "\u845B\U000E0100", true},
      {"Hangul filler before an emoji", "\u3164\U0001F44D", true},
      {"blank braille pattern", "Ann\u2800", true},
      {"emoji selector after a pictograph", "\u2764\uFE0F Fans", false},
      {"text selector after a pictograph", "\u263A\uFE0E Fans", false},
      {"keycap", "Team 1\uFE0F\u20E3", false},
      {"skin tone", "Team \U0001F44D\U0001F3FD", false},
      {"a braille letter", "\u2801", false},
      {"Hangul syllables", "\uC11C\uC6B8", false},
  };
  for (const auto& c : cases) EXPECT_EQ(has_invisible_character(c.text), c.invisible) << c.label;
  EXPECT_TRUE(shows_nothing("\u3164"));
  EXPECT_TRUE(shows_nothing("\u3164 \u2800\u115F\uFFA0"));
  EXPECT_FALSE(shows_nothing("\u3164a"));
}

// A letter or number of any script is one; what only looks like a letter by its category is not.
TEST(Text, LettersAndNumbersOfEveryScriptCount) {
  const struct {
    std::string_view text;
    bool counts;
  } cases[] = {
      {"Ann", true},
      {"!!! 7", true},
      {"\u0418\u0432\u0430\u043D", true},        // Cyrillic
      {"\u5C71\u7530", true},                    // CJK
      {"\u03A9\u03BC\u03AD\u03B3\u03B1", true},  // Greek
      {"\uC11C\uC6B8", true},                    // Hangul
      {"\u6F22\u5B57\u30EA\u30FC\u30B0", true},  // kanji and katakana
      {"\u0661\u0662", true},                    // Arabic-Indic digits
      {"\u216B", true},                          // a Roman numeral (Nl)
      {"\u00BD", true},                          // a fraction (No)
      {"!!!", false},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", false},
      {"\u3164", false},  // a Hangul filler is a letter by category and shows nothing
      {"\u115F\u1160\uFFA0", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(has_letter_or_number(c.text), c.counts) << c.text;
}

TEST(Text, NormalFormCComposesWhatReadsAlike) {
  const struct {
    std::string_view text;
    std::string_view composed;
  } cases[] = {
      {"Cafe\u0301", "Caf\u00E9"},
      {"Caf\u00E9", "Caf\u00E9"},
      {"A\u030A", "\u00C5"},               // ring above
      {"\u212B", "\u00C5"},                // the angstrom sign is the letter
      {"\u1100\u1161", "\uAC00"},          // Hangul jamo compose to a syllable
      {"\uFB01", "\uFB01"},                // a compatibility ligature is kept: form C, not KC
      {"a\u0323\u0307", "\u1EA1\u0307"},   // marks in canonical order
      {"a\xFF\xCC\x81", "a\xFF\xCC\x81"},  // malformed: kept as it is
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(normal_form_c(c.text), c.composed) << c.text;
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
