/*
 * Checks slugify, which turns free text into a lower-case identifier with hyphens or gives nothing
 * when no usable character is left, and is_slug, which accepts only text already in that form and
 * at most 90 characters long.
 */
#include "app/slug.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Slug, MakesLowerCaseHyphenatedIdentifiers) {
  // A run of other characters becomes one hyphen, and none stays at the ends. The two bytes of an
  // accented letter count as such characters, so "Café 2027" gives "caf-2027".
  const std::pair<const char*, const char*> cases[] = {
      {"My First Season", "my-first-season"},
      {"  --Hello,   World!--  ", "hello-world"},
      {"Caf\xc3\xa9 2027", "caf-2027"},
      {"\xc3\xa9t\xc3\xa9", "t"},
      {"a_b.c", "a-b-c"},
      {"ALLCAPS9", "allcaps9"},
  };
  for (auto [text, slug] : cases) EXPECT_EQ(slugify(text), slug) << text;
  for (const char* text : {"", "   ", "!!!", "\xc3\xa9"})
    EXPECT_EQ(slugify(text), std::nullopt) << text;
}

TEST(Slug, OnlyItsOwnSlugIsASlug) {
  for (const char* text : {"a", "my-save", "2027", "a-1-b"}) EXPECT_TRUE(is_slug(text)) << text;
  for (const char* text : {"", "../x", "a/b", "My Save", "a--b", "-a", "a-", "a.sqlite", "."})
    EXPECT_FALSE(is_slug(text)) << text;
}

TEST(Slug, AnIdentifierPastNinetyCharactersIsNoSlug) {
  EXPECT_TRUE(is_slug(std::string(90, 'a')));
  // 80 and 10 characters make exactly 90, so the limit includes the hyphen and digits.
  EXPECT_TRUE(is_slug(std::string(80, 'a').append("-123456789")));
  EXPECT_FALSE(is_slug(std::string(91, 'a')));
  EXPECT_FALSE(is_slug(std::string(1 << 20, 'a')));
}

TEST(Slug, MakesIdentifiersFromUniverseNames) {
  // slugify repairs what is_slug refuses: "../x" becomes "x" here but is no slug itself.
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

TEST(Slug, UniverseIdsMustBeTheirOwnSlug) {
  for (const char* id : {"sample-league", "a", "conference-play-2"}) EXPECT_TRUE(is_slug(id)) << id;
  for (const char* id :
       {"", "../x", "..", "a/b", "My League", "sample_league", "-a", "a-", "a--b", "A"})
    EXPECT_FALSE(is_slug(id)) << id;
}

}  // namespace
}  // namespace app
