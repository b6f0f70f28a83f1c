// The joiners a name keeps: where a script or an emoji sequence needs one, it is part of the
// name; anywhere else it shows nothing. The interface's typedText tests read the same table.
#include "engine/joiners.hpp"

#include <gtest/gtest.h>

#include "engine/text.hpp"
#include "engine/typed_name.hpp"
#include "tests/support/joiner_cases.hpp"

namespace engine {
namespace {

using test_support::joiner_pairs;
using test_support::joiner_texts;
using test_support::without_joiners;

TEST(Joiners, ANeededJoinerIsTakenAndTellsTheNameFromItsSpellingWithout) {
  const auto texts = joiner_texts();
  ASSERT_FALSE(texts.empty());
  for (const auto& c : texts) {
    SCOPED_TRACE(c.why + ": " + c.text);
    EXPECT_EQ(has_invisible_character(c.text), !c.kept);
    EXPECT_EQ(same_name_key(c.text) != same_name_key(without_joiners(c.text)), c.kept);
    // Each joiner of the text, one by one, is judged as the whole is.
    const auto size = static_cast<int32_t>(c.text.size());
    for (int32_t at = 0; at < size; ++at) {
      if (c.text.compare(static_cast<size_t>(at), 2, "\xE2\x80") == 0 &&
          (c.text[at + 2] == '\x8C' || c.text[at + 2] == '\x8D')) {
        EXPECT_EQ(is_needed_joiner(c.text, at, at + 3), c.kept) << "at byte " << at;
      }
    }
  }
}

TEST(Joiners, NamesReadAlikeOnlyWhenTheyDifferByJoinersNoScriptNeeds) {
  for (const auto& pair : joiner_pairs())
    EXPECT_EQ(same_name_key(pair.a) == same_name_key(pair.b), pair.alike)
        << pair.a << " / " << pair.b;
}

TEST(Joiners, OnlyAJoinerOrNonJoinerIsEverNeeded) {
  // The contexts hold around other invisible characters too: none of them is taken for a joiner.
  for (const char* other : {"\u200B", "\u2060", "\u034F", "\u00AD"}) {
    const std::string text = std::string("\u0628") + other + "\u0647";
    EXPECT_FALSE(is_needed_joiner(text, 2, 2 + static_cast<int32_t>(std::string(other).size())))
        << other;
  }
  // A joiner at either end of the text looks past neither.
  EXPECT_FALSE(is_needed_joiner("\u200C\u0647", 0, 3));
  EXPECT_FALSE(is_needed_joiner("\u200D", 0, 3));
}

}  // namespace
}  // namespace engine
