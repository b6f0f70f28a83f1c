#include "engine/season/conference_top_two.hpp"

#include <gtest/gtest.h>

namespace engine::season {
namespace {

TEST(ConferenceTopTwo, FirstAndSecondOfEachConferenceInKeyOrder) {
  ConferencePlaces places;
  places[{2027, 4}] = {{2, 7}, {1, 4}};             // the listed order does not matter
  places[{2027, 1}] = {{1, 30}, {2, 12}, {2, 11}};  // of two seconds, the lower id
  places[{2026, 9}] = {{1, 5}, {3, 6}};             // no second place
  places[{2026, 8}] = {{1, 5}, {1, 6}};             // tie for first
  places[{2026, 3}] = {{1, 5}};                     // a lone program
  places[{2027, 2}] = {{0, 8}, {1, 9}, {2, 10}};    // place 0 sorts first
  EXPECT_EQ(conference_top_two(places), (std::vector<TopTwo>{{2027, 30, 11}, {2027, 4, 7}}));
  EXPECT_TRUE(conference_top_two({}).empty());
}

}  // namespace
}  // namespace engine::season
