#include "engine/typed_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(TypedName, RefusesInvisibleCharactersThenLength) {
  const std::string control = "names can't hold control characters";
  const std::string length = "names are 80 characters at most";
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
  };
  for (const auto& c : cases) EXPECT_EQ(typed_name_problem(c.name), c.problem) << c.name.size();
}

TEST(TypedName, StripsOnlyALeadingByteOrderMark) {
  EXPECT_EQ(strip_byte_order_mark("\xEF\xBB\xBFLeague"), "League");
  EXPECT_EQ(strip_byte_order_mark("League\xEF\xBB\xBF"), "League\xEF\xBB\xBF");
  EXPECT_EQ(strip_byte_order_mark("\xEF\xBB\xBF\xEF\xBB\xBFLeague"), "\xEF\xBB\xBFLeague");
  EXPECT_EQ(strip_byte_order_mark(""), "");
}

}  // namespace
}  // namespace engine
