/*
 * Checks how a league's programs are split into tiers: the tier sizes for a given count, the key
 * that orders programs of equal prestige, and the dealing, which has to agree with both. Sizes and
 * keys are tested alone with fixed values, so a failure in them can be told apart from one in the
 * dealing. The dealing tests build small leagues through helpers and find each program by its
 * place in the input, which works because the output keeps that order.
 */
#include "engine/promotion/tiers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/join_text.hpp"

namespace engine::promotion {
namespace {

using Sizes = std::vector<std::size_t>;

Sizes repeat(std::size_t count, std::size_t size) { return Sizes(count, size); }
Sizes join(Sizes a, const Sizes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Twelve or more programs go into tiers of 6 to 10, with as many tens at the top as the rest
// allows. For 31 that is one ten and three sevens: a second ten would leave 11, too many for one
// tier and too few for two.
TEST(Tiers, SizesFromTheTop) {
  const std::pair<std::size_t, Sizes> cases[] = {
      {0, {0}},
      {8, {8}},
      {11, {11}},
      {12, {6, 6}},
      {13, {7, 6}},
      {15, {8, 7}},
      {16, {10, 6}},
      {19, {10, 9}},
      {20, {10, 10}},
      {21, {7, 7, 7}},
      {22, {10, 6, 6}},
      {24, {10, 7, 7}},
      {31, {10, 7, 7, 7}},
      {50, repeat(5, 10)},
      {101, join(repeat(8, 10), {7, 7, 7})},
      {310, repeat(31, 10)},
      {512, join(repeat(50, 10), {6, 6})},
  };
  for (const auto& [n, sizes] : cases) EXPECT_EQ(tier_sizes(n), sizes) << n << " programs";
  // Starts at 12, the smallest count that fills two tiers of six; 11 and fewer stay in one tier,
  // which may fall outside the 6 to 10 range.
  for (std::size_t n = 12; n <= 600; ++n) {
    std::size_t total = 0;
    for (std::size_t size : tier_sizes(n)) {
      EXPECT_GE(size, 6u) << n;
      EXPECT_LE(size, 10u) << n;
      total += size;
    }
    EXPECT_EQ(total, n);
  }
}

// The keys are pinned as exact values because they rank programs of equal prestige; another hash
// would deal the same league differently.
TEST(Tiers, NameKeyIsTheKeyChainOverTheBytes) {
  EXPECT_EQ(name_key(""), 0x9e3779b97f4a7c15ULL);
  EXPECT_EQ(name_key("abc"), 0x657016700edb711cULL);
  EXPECT_EQ(name_key("West"), 0x1f48e4fa938504daULL);
  EXPECT_EQ(name_key("East"), 0xe73c4b77af5e8f41ULL);
}

universe::Program school(std::string name, std::uint8_t prestige, std::string conference = "OLD") {
  universe::Program p;
  p.school = std::move(name);
  p.prestige = prestige;
  p.conference = std::move(conference);
  p.nickname = "Nick";
  return p;
}

universe::Universe league(std::vector<universe::Program> programs) {
  universe::Universe u;
  u.name = "Test League";
  u.conferences = {{"OLD", "Old Conference"}, {"GONE", "Gone Conference"}};
  u.programs = std::move(programs);
  return u;
}

std::vector<std::string> conferences_of(const universe::Universe& u) {
  std::vector<std::string> out;
  for (const auto& p : u.programs) out.push_back(p.conference);
  return out;
}

TEST(Tiers, DealsByPrestigeKeepingTheInputOrder) {
  std::vector<universe::Program> programs;
  for (int i = 0; i < 13; ++i)
    programs.push_back(school("School " + std::to_string(i), static_cast<std::uint8_t>(i * 5),
                              i % 2 ? "GONE" : "OLD"));
  const universe::Universe tiered = tier_conferences(league(programs));
  EXPECT_EQ(tiered.name, "Test League");
  EXPECT_EQ(tiered.conferences,
            (std::vector<universe::Conference>{{"T1", "Tier 1"}, {"T2", "Tier 2"}}));
  ASSERT_EQ(tiered.programs.size(), 13u);
  // 13 programs: the seven most prestigious (indexes 6 to 12) make tier 1, in input order.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(tiered.programs[i].school, programs[i].school);
    EXPECT_EQ(tiered.programs[i].conference, i >= 6 ? "T1" : "T2") << i;
    EXPECT_EQ(tiered.programs[i].nickname, "Nick");
  }
}

TEST(Tiers, EqualPrestigeFallsToTheNameKeyThenTheNameThenInputOrder) {
  // Twelve programs, six per tier: five at 90 take five places of tier 1, and East and West,
  // level at 50, compete for the sixth.
  std::vector<universe::Program> programs;
  for (int i = 0; i < 5; ++i) programs.push_back(school("Top " + std::to_string(i), 90));
  programs.push_back(school("East", 50));
  programs.push_back(school("West", 50));
  for (int i = 0; i < 5; ++i) programs.push_back(school("Low " + std::to_string(i), 10));
  auto tiers = conferences_of(tier_conferences(league(programs)));
  EXPECT_EQ(tiers[5], "T2");  // East: larger key
  EXPECT_EQ(tiers[6], "T1");  // West: smaller key, takes the last place of tier 1

  // Identical names: the earlier program ranks first.
  programs[5].school = "Twin";
  programs[6].school = "Twin";
  // league() takes its list by value, so programs is still whole and can be dealt again with just
  // the two names changed. Equal names give equal keys, which leaves input order to decide.
  tiers = conferences_of(tier_conferences(league(programs)));
  EXPECT_EQ(tiers[5], "T1");
  EXPECT_EQ(tiers[6], "T2");
}

TEST(Tiers, SmallLeaguesFormOneTier) {
  std::vector<universe::Program> programs;
  for (int i = 0; i < 11; ++i) programs.push_back(school(join_text("S", std::to_string(i)), 40));
  const universe::Universe tiered = tier_conferences(league(programs));
  ASSERT_EQ(tiered.conferences.size(), 1u);
  for (const auto& p : tiered.programs) EXPECT_EQ(p.conference, "T1");
  // An empty league still gets one tier, in line with the {0} that tier_sizes gives for no
  // programs.
  EXPECT_EQ(tier_conferences(league({})).conferences,
            (std::vector<universe::Conference>{{"T1", "Tier 1"}}));
}

}  // namespace
}  // namespace engine::promotion
