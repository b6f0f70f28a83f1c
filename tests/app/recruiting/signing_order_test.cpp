// The order in which the signing report lists the recruits the player moved up on.
#include <gtest/gtest.h>

#include "app/recruiting/signing_report.hpp"

namespace app::recruiting {
namespace {

// Fills in the two sort keys and the id that identifies the row; the other fields keep their
// defaults.
SigningMove move(std::int64_t id, std::uint8_t stars, std::uint64_t place_after) {
  SigningMove entry;
  entry.recruit_id = id;
  entry.stars = stars;
  entry.after.place = place_after;
  return entry;
}

std::vector<std::int64_t> ids(const std::vector<SigningMove>& moves) {
  std::vector<std::int64_t> out;
  for (const SigningMove& entry : moves) out.push_back(entry.recruit_id);
  return out;
}

// In the first case the two 5-star rows go by place (1 before 3), and the 4-star row comes last
// despite its place 1. In the second, 4 and 7 tie on both keys and stay in the order they were
// given.
TEST(SortSigningRows, StarsThenPlaceThenCollectedOrder) {
  struct Case {
    const char* name;
    std::vector<SigningMove> moves;
    std::vector<std::int64_t> expected;
  };
  const Case cases[] = {
      {"stars before place", {move(1, 5, 3), move(2, 5, 1), move(3, 4, 1)}, {2, 1, 3}},
      {"equal stars and place keep id order",
       {move(4, 3, 2), move(7, 3, 2), move(5, 3, 1)},
       {5, 4, 7}},
      {"one entry", {move(9, 1, 4)}, {9}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    // The sort works in place and the case is const, so it gets a copy.
    std::vector<SigningMove> moves = c.moves;
    sort_signing_rows(moves);
    EXPECT_EQ(ids(moves), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace app::recruiting
