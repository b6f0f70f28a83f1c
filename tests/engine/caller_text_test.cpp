#include "engine/caller_text.hpp"

#include <gtest/gtest.h>

#include "engine/join_text.hpp"

namespace engine {
namespace {

TEST(CallerText, QuotesAtMostSixtyFourCodePointsAndMarksTheCut) {
  auto times = [](std::string_view text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
  };
  const std::string_view e_acute = "\xc3\xa9";
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", ""},
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(65, 'x'), join_text(std::string(64, 'x'), "…")},
      // Code points, not bytes: 64 two-byte letters stay whole, and the cut never splits one.
      {times(e_acute, 64), times(e_acute, 64)},
      {times(e_acute, 65), join_text(times(e_acute, 64), "…")},
      // A character past U+FFFF counts once, though it takes four bytes.
      {times("\U0001F600", 65), join_text(times("\U0001F600", 64), "…")},
      // Escaping comes after the cut, so an escaped character still counts once.
      {join_text(std::string(63, 'x'), "\n\u202e"), join_text(std::string(63, 'x'), "\\n…")},
      {"tab\there\u200b\U000E0041", "tab\\there\\u200b\\udb40\\udc41"},
      // Bytes that aren't UTF-8 count one each and stay as they are.
      {std::string(70, '\xff'), join_text(std::string(64, '\xff'), "…")},
  };
  for (const auto& c : cases) EXPECT_EQ(quoted_caller_text(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace engine
