#include "engine/promotion/invites.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine::promotion {
namespace {

using finance::ProgramLocation;

// A program at (lat, -97): one degree of latitude is about 69 miles.
ProgramLocation at(std::int64_t id, std::int64_t conference, std::int64_t prestige,
                   double lat = 30) {
  return {id, conference, prestige, lat, -97.0};
}

TEST(RankInvites, StrongerConferencesNoStrongerThanTheProgram) {
  // Own conference 1: 80, 40, 40 (mean 53.33). Everyone stands in one place, so every
  // conference fits.
  const std::vector<ProgramLocation> league = {
      at(1, 1, 80),  at(2, 1, 40),  at(3, 1, 40),
      at(4, 2, 60),  at(5, 2, 70),  at(6, 2, 50),  // mean 60: invites, swap 6
      at(7, 3, 90),  at(8, 3, 90),                 // mean 90: above the program
      at(9, 4, 50),  at(10, 4, 56),                // mean 53: not above its own
      at(11, 5, 80), at(12, 5, 80),                // mean 80 = the program's: invites, swap 11
      at(13, 6, 70),                               // one member: invites, swap 13
  };
  const std::vector<Invite> expected = {{5, 11}, {6, 13}, {2, 6}};
  EXPECT_EQ(rank_invites(league, 1), expected);
  EXPECT_TRUE(rank_invites(league, 99).empty());
}

TEST(RankInvites, AConferenceAveragingExactlyTheOwnAverageDoesNotInvite) {
  const std::vector<ProgramLocation> league = {at(1, 1, 60), at(2, 1, 40), at(3, 2, 50),
                                               at(4, 2, 50)};
  EXPECT_TRUE(rank_invites(league, 1).empty());
}

TEST(RankInvites, EqualAveragesByConferenceId) {
  const std::vector<ProgramLocation> league = {at(1, 4, 80), at(2, 4, 10), at(3, 7, 60),
                                               at(4, 2, 60), at(5, 9, 70)};
  EXPECT_EQ(rank_invites(league, 1), (std::vector<Invite>{{9, 5}, {2, 4}, {7, 3}}));
}

TEST(RankInvites, TwoMembersInviteOnlyWhereTheStayingMemberIs) {
  // The swap (prestige 55) leaves one member behind: its spread is 0, so the program must stand
  // exactly where that member does.
  const auto league = [](double program_lat) {
    return std::vector<ProgramLocation>{at(1, 1, 80, program_lat), at(2, 1, 20, 30),
                                        at(3, 2, 55, 40), at(4, 2, 65, 35)};
  };
  EXPECT_EQ(rank_invites(league(35), 1), (std::vector<Invite>{{2, 3}}));
  EXPECT_TRUE(rank_invites(league(36), 1).empty());
}

TEST(RankInvites, TheRemotestStayingMemberSetsTheReach) {
  // Staying members at 30, 31 and 40: the one at 40 is the remotest on average (9.5 degrees).
  const auto league = [](double program_lat) {
    return std::vector<ProgramLocation>{at(1, 1, 80, program_lat), at(2, 1, 20, 30),
                                        at(3, 2, 60, 30),          at(4, 2, 60, 31),
                                        at(5, 2, 60, 40),          at(6, 2, 50, 30)};
  };
  EXPECT_EQ(rank_invites(league(38), 1),
            (std::vector<Invite>{{2, 6}}));          // 5.7 degrees out on average
  EXPECT_TRUE(rank_invites(league(45), 1).empty());  // 11.3 degrees out on average
}

TEST(RankInvites, SwapOfEqualPrestigeIsTheNearerToTheOwnConference) {
  const std::vector<ProgramLocation> league = {at(1, 1, 80, 30), at(2, 1, 20, 30),
                                               at(3, 2, 50, 45), at(4, 2, 50, 32),
                                               at(5, 2, 50, 32), at(6, 2, 90, 35)};
  // 4 and 5 are equally near: the lower id. The fit is then checked without program 4.
  EXPECT_EQ(rank_invites(league, 1), (std::vector<Invite>{{2, 4}}));
}

TEST(ExitFee, RoundedToDollarsThenToFiveThousands) {
  EXPECT_EQ(exit_fee(47.375), 1'050'000);  // 1,047,500 rounds up
  EXPECT_EQ(exit_fee(47.3), 1'045'000);    // 1,046,000
  EXPECT_EQ(exit_fee(0), 100'000);
  EXPECT_EQ(exit_fee(1e300) % 5000, 0) << "saturated, still whole five-thousands";
  EXPECT_GT(exit_fee(1e300), 0);
}

}  // namespace
}  // namespace engine::promotion
