/*
 * Checks that text over a byte limit is shortened without splitting a UTF-8 character and gets a
 * note of its full size.
 */
#include "app/platform/bounded_text.hpp"

#include <gtest/gtest.h>

namespace app::platform {
namespace {

TEST(BoundedText, CutsPastTheLimitAtACharacterBoundaryAndSaysSo) {
  // Limits count bytes. The 4-byte character starts after 5 bytes, so a limit of 8 falls inside it
  // and the cut moves back to 5.
  const struct {
    std::string text;
    std::size_t limit;
    std::string bounded;
  } cases[] = {
      {"short", 8, "short"},
      {"exactly8", 8, "exactly8"},
      {"nine byte", 8, "nine byt [cut: 9 bytes in all]"},
      {"abcdefg\xC3\xBC", 8, "abcdefg [cut: 9 bytes in all]"},        // ü would be split
      {"abcde\xF0\x9F\x8F\x86z", 8, "abcde [cut: 10 bytes in all]"},  // a 4-byte character
      {"abcdefgh\xC3\xBC", 8, "abcdefgh [cut: 10 bytes in all]"},     // cut falls before ü
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(bounded_text(c.text, c.limit), c.bounded) << c.text;
  // The note comes on top of the limit, so a cut text can be longer than the limit itself.
  EXPECT_EQ(bounded_text(std::string(kMaxWrittenText + 1, 'a')).size(),
            kMaxWrittenText + std::string(" [cut: 65537 bytes in all]").size());
}

}  // namespace
}  // namespace app::platform
