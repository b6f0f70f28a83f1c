/*
 * Tests what happens to a name a user types: how it is cleaned, when it is refused, and when two
 * names count as the same. kept_typed_name and kept_name give the form to store,
 * typed_name_problem returns a message or nothing, and same_name_key gives a key to compare.
 * Cleaning comes before the length check, because composing accents changes the number of
 * characters.
 */
#include "engine/typed_name.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/text.hpp"

namespace engine {
namespace {

TEST(TypedName, RefusesInvisibleCharactersThenLength) {
  const std::string control = "save name can't hold control or invisible characters";
  const std::string length = "save name is 80 characters at most";
  // The embedded NUL needs the explicit length of 8, as a plain literal would end at "Tab". Length
  // is counted in code points, not bytes. The name of 300 letters and a line feed breaks both
  // rules and must get the complaint about characters, which fixes the order of the two checks.
  const struct {
    std::string name;
    std::optional<std::string> problem;
  } cases[] = {
      {"Spring League", std::nullopt},
      {std::string("Tab\0Null", 8), control},
      {"Two\nLines", control},
      {"Tab\there", control},
      {"a\x7F", control},
      {"C1 \xC2\x85 next line", control},
      {"right\xE2\x80\xAEleft", control},  // right-to-left override
      {"\xE2\x80\xAA"
       "embed",
       control},                         // first of the embeddings
      {"iso\xE2\x81\xA9late", control},  // last of the isolates
      {"zero\xE2\x80\x8Bwidth", control},
      {"\xE2\x80\x8B", control},  // nothing visible at all
      {std::string(80, 'a'), std::nullopt},
      {std::string(81, 'a'), length},
      {[] {
         std::string umlauts;
         for (int i = 0; i < 80; ++i) umlauts += "\xC3\xBC";  // 160 bytes, 80 characters
         return umlauts;
       }(),
       std::nullopt},
      {std::string(300, 'a') + '\n', control},
      {"Team \U0001F468\u200D\U0001F469\u200D\U0001F467", std::nullopt},
      {"Team\u200D\U0001F468", control},
  };
  // Prints the size and not the name, since many of these names hold characters that would not
  // show or would break the output.
  for (const auto& c : cases)
    EXPECT_EQ(typed_name_problem("save name", c.name), c.problem) << c.name.size();
}

TEST(TypedName, KeepsTheTrimmedNameInNormalFormC) {
  EXPECT_EQ(kept_name("\u3000 Cafe\u0301 League\n"), "Caf\u00E9 League");
  // 80 letters with their accents apart are 160 code points typed, 80 kept.
  std::string decomposed;
  for (int i = 0; i < 80; ++i) decomposed += "e\u0301";
  // Checked as typed, the same text would be 160 characters long and refused.
  EXPECT_EQ(typed_name_problem("save name", kept_name(decomposed)), std::nullopt);
}

// Case, width, compatibility forms, normal form, invisible characters and the kind or run of
// spaces are spellings of one name; letters, numbers, punctuation, symbols and emoji tell names
// apart.
TEST(TypedName, NamesShareAKeyOnlyWhenTheyDifferInSpelling) {
  const struct {
    std::string_view a, b;
    bool same;
  } cases[] = {
      {"Spring League", "spring league!", false},
      {"A_B", "a--b", false},
      {"\u00C9T\u00C9 2027", "\u00E9t\u00E9\u20142027", false},
      {"\u00C9T\u00C9 2027", "\u00E9t\u00E9\u3000 2027", true},
      {"Season 1.5", "Season 15", false},
      {"Score 2-1", "Score 21", false},
      {"Key of C#", "Key of C", false},
      {"Season 1 5", "Season 15", false},
      {"Ring League", "RingLeague", false},
      {"Ring\u200BLeague", "RingLeague", true},
      {"Ring \u200B League", "ring league", true},
      {"Ring\t League", "Ring League", true},
      {" Ring League ", "Ring League", true},
      {"\uFF11\uFF0E\uFF15", "1.5", true},  // full-width digits and full stop
      {"Team \U0001F468\u200D\U0001F469\u200D\U0001F467", "Team \U0001F44D\U0001F3FD", false},
      {"Team \U0001F44D", "Team \U0001F44D\U0001F3FD", false},
      {"\u00DCber Liga", "\u00D6ber Liga", false},
      {"Ivan", "\u0418\u0432\u0430\u043D", false},
      {"A+B", "A B", false},
      // Every space, every script's case, and letters in their compatibility forms.
      {"Ring\u00A0League", "ring\u3000league", true},
      {"Ring\u2003League", "Ring\u2009League", true},
      {"Stra\u00DFe", "STRASSE", true},
      {"\u00C9COLE", "\u00E9cole", true},
      {"\u0418\u0412\u0410\u041D", "\u0438\u0432\u0430\u043D", true},
      {"\u03A9\u03BC\u03AD\u03B3\u03B1", "\u03A9\u039C\u0388\u0393\u0391", true},
      {"\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3",
       "\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C3", true},
      {"\uFF32ing", "Ring", true},
      {"STRA\u1E9EE", "strasse", true},
      {"\u0130STANBUL", "i\u0307stanbul", true},
      {"\u0131rmak", "irmak", false},
      {"\uFB01eld", "Field", true},
      {"Cafe\u0301", "CAF\u00C9", true},
      {"\u00C9cole", "Ecole", false},
      {"Ring\xFF", "ring\xFF", true},
      {"Ring\xFF", "Ring", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(same_name_key(c.a) == same_name_key(c.b), c.same) << c.a << " / " << c.b;
}

TEST(TypedName, ATypedNameIsKeptWithoutItsLeadingByteOrderMark) {
  // The mark has to come off before trimming. It is not white space, so trimming first would stop
  // at it and leave the space behind it in the name.
  EXPECT_EQ(kept_typed_name("\xEF\xBB\xBF Cafe\u0301 League\n"), "Caf\u00E9 League");
  EXPECT_EQ(kept_typed_name("\xEF\xBB\xBF"), "");
  EXPECT_EQ(kept_typed_name("Ann\xEF\xBB\xBF"), "Ann\xEF\xBB\xBF");
}

TEST(TypedName, StripsOnlyALeadingByteOrderMark) {
  EXPECT_EQ(strip_byte_order_mark("\xEF\xBB\xBFLeague"), "League");
  EXPECT_EQ(strip_byte_order_mark("League\xEF\xBB\xBF"), "League\xEF\xBB\xBF");
  // Just one mark is taken off; a second one is left as part of the text.
  EXPECT_EQ(strip_byte_order_mark("\xEF\xBB\xBF\xEF\xBB\xBFLeague"), "\xEF\xBB\xBFLeague");
  EXPECT_EQ(strip_byte_order_mark(""), "");
}

}  // namespace
}  // namespace engine
