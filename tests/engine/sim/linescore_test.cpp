/*
 * Pins how a line-score text becomes rows of counts: bars split rows, commas split pieces, and a
 * piece that does not read as a 32-bit count is dropped.
 */
#include "engine/sim/linescore.hpp"

#include <gtest/gtest.h>

namespace engine::sim {
namespace {

using Rows = std::vector<std::vector<std::uint32_t>>;

TEST(Linescore, ReadsRowsAndSkipsPiecesThatAreNotCounts) {
  struct Case {
    const char* text;
    Rows rows;
  };
  for (const Case& c : {
           Case{"0,1,0|2,0", {{0, 1, 0}, {2, 0}}},
           Case{"1,0,0,0,0,0,0,0,0,1|0,0,0,0,0,0,0,0,1,0",
                {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}},
           Case{"+3|1", {{3}, {1}}},
           Case{"1,,2|", {{1, 2}, {}}},
           Case{"1, 2,a,-1,+,-,3x|4294967295,4294967296", {{1}, {4294967295u}}},
           Case{"3,4", {{3, 4}}},
           Case{"", {{}}},
           Case{"1|2|3", {{1}, {2}, {3}}},
           Case{"007", {{7}}},
       }) {
    // "1,,2|" gives {1, 2} and an empty second row: a missing piece is skipped, while a closing
    // bar still opens a row.
    EXPECT_EQ(parse_linescore(c.text), c.rows) << c.text;
  }
}

}  // namespace
}  // namespace engine::sim
