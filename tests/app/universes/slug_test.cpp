/*
 * Pins slugify, which turns a name into a lowercase identifier or nothing, and is_slug, which
 * accepts such an identifier as it stands. Bytes outside ASCII are dropped, not transliterated.
 */
#include "slug.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Slugify, MakesIdentifiersFromNames) {
  const struct {
    const char* name;
    std::optional<std::string> slug;
  } cases[] = {
      {"Sample League", "sample-league"},
      {"  My League!! 2027, ", "my-league-2027"},
      {"A_B", "a-b"},
      {"a--b", "a-b"},
      {"Über Liga", "ber-liga"},
      {"ÉTÉ 2027", "t-2027"},
      {"", std::nullopt},
      {"---", std::nullopt},
      {"Éé", std::nullopt},
      {"../x", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(slugify(c.name), c.slug) << c.name;
}

// An underscore separates words in a name, yet "sample_league" is refused here because slugify
// would have written a hyphen.
TEST(IsSlug, AcceptsOnlyItsOwnSlug) {
  for (const char* id : {"sample-league", "a", "conference-play-2"}) EXPECT_TRUE(is_slug(id)) << id;
  for (const char* id : {"", "../x", "..", "a/b", "My League", "sample_league", "-a", "a-", "a--b", "A"})
    EXPECT_FALSE(is_slug(id)) << id;
}

}  // namespace
}  // namespace app
