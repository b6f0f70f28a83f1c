/*
 * Checks the JSON that the position and colour writers produce, comparing the dumped text so that
 * spelling, escaping and member order all count.
 */
#include "app/recruiting/position_writers.hpp"

#include <gtest/gtest.h>

namespace app::recruiting {
namespace {

using engine::Position;

TEST(PositionWriters, ACodeForEveryPosition) {
  std::string codes;
  // Each code is dumped with its quotes, so the joined text shows where one ends and the next
  // begins.
  for (Position position : engine::kAllPositions) codes += position_code(position).dump();
  EXPECT_EQ(codes, R"("C""1B""2B""SS""3B""LF""CF""RF""DH""SP""RP")");
}

TEST(PositionWriters, AMemberTakesItsPlaceInTheObject) {
  Json first = Json::object();
  write_position_field(first, "position", Position::Shortstop);
  EXPECT_EQ(first.dump(), R"({"position":"SS"})");

  // Members written before and after the position must keep their order around it.
  Json later = Json::object();
  later["id"] = 4;
  write_position_field(later, "listed", Position::ReliefPitcher);
  later["age"] = 19;
  EXPECT_EQ(later.dump(), R"({"id":4,"listed":"RP","age":19})");
}

TEST(PositionWriters, ColoursAreWrittenAsStoredAndEscaped) {
  // Mixed case must survive: the colour is neither normalised nor checked.
  EXPECT_EQ(write_colors("#112233", "#aaBBcc").dump(),
            R"({"primary":"#112233","secondary":"#aaBBcc"})");
  EXPECT_EQ(write_colors("say \"red\"", "back\\slash").dump(),
            R"({"primary":"say \"red\"","secondary":"back\\slash"})");
}

}  // namespace
}  // namespace app::recruiting
