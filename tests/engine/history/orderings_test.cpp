/*
 * Pins two sort orders: scopes go by kind and then by id, and rivalry rows by their pair of
 * program ids. Inputs are given out of order, and the sorted result is compared in full.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/history/rivalry_rows.hpp"
#include "engine/history/scope.hpp"

namespace engine::history {
namespace {

TEST(ScopeOrder, NationThenConferencesThenProgramsEachByAscendingId) {
  std::vector<Scope> scopes = {Scope::program(3), Scope::national(), Scope::conference(7),
                               Scope::conference(2), Scope::program(1)};
  sort_scopes(scopes);
  EXPECT_EQ(scopes,
            (std::vector<Scope>{Scope::national(), Scope::conference(2), Scope::conference(7),
                                Scope::program(1), Scope::program(3)}));
}

TEST(ScopeOrder, AConferenceNeverEqualsAProgramWithTheSameId) {
  EXPECT_NE(Scope::conference(4), Scope::program(4));
  // The ids 900 and -5 would sort the other way round on their own, so this holds only if the kind
  // is compared before the id.
  EXPECT_LT(Scope::conference(900), Scope::program(-5));
}

TEST(RivalryRowOrder, ByTheLowerProgramThenTheHigher) {
  // Two rows share 5 as their lower program, which leaves 6 against 9 to decide between them.
  std::vector<RivalryHeatRow> rows = {
      {5, 9, 1.0, 1, 0}, {-2, 4, 2.0, 2, 1}, {5, 6, 3.0, 3, 2}, {1, 9, 4.0, 4, 3}};
  sort_rivalry_rows(rows);
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  for (const auto& row : rows) pairs.emplace_back(row.program_a, row.program_b);
  EXPECT_EQ(pairs,
            (std::vector<std::pair<std::int64_t, std::int64_t>>{{-2, 4}, {1, 9}, {5, 6}, {5, 9}}));
  EXPECT_EQ(rows[2].weight, 3.0);  // the running values travel with their pair
}

}  // namespace
}  // namespace engine::history
