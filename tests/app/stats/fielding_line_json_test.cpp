/*
 * Fills one fielding line with a different value in nearly every field and compares the written
 * JSON as text, which fixes key names, order and number format.
 */
#include "app/stats/fielding_line_json.hpp"

#include <gtest/gtest.h>

namespace app::stats {
namespace {

TEST(FieldingLineJson, FourteenKeysInOrderWithoutTheRawValues) {
  engine::stats::FieldingLine line;
  line.year = 2027;
  line.program_id = 4;
  line.position = engine::Position::CenterField;
  line.g = 3;
  line.pa = 11;
  line.outs = 81;
  line.po = 7;
  line.a = 1;
  line.e = 2;
  line.oaa = 1.5;
  line.fld = -0.25;
  line.rng = 0.5;
  line.arm = -0.75;
  line.frm = 0.0;
  // Differs from the placed oaa of 1.5, so writing the raw value instead would show.
  line.raw.oaa = 9.0;
  Json object = Json::object();
  write_fielding_line(object, "fielding", std::vector{line});
  // An empty list still writes its key, with an empty array.
  write_fielding_line(object, "none", {});
  EXPECT_EQ(object.dump(),
            R"({"fielding":[{"year":2027,"program_id":4,"position":"CF","g":3,"pa":11,"outs":81,)"
            R"("po":7,"a":1,"e":2,"oaa":1.5,"fld":-0.25,"rng":0.5,"arm":-0.75,"frm":0.0}],)"
            R"("none":[]})");
}

}  // namespace
}  // namespace app::stats
