/*
 * Checks the two steps from a sim argument to a stopping day: read_sim_scope turns JSON into a
 * span or a target week, and scope_last_day turns that into the last day to play. Both are tested
 * on tables of cases without a save.
 */
#include "app/season/sim_scope.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace app::season {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(SimScope, ReadsTheFourSpansAndToWeek) {
  struct Case {
    const char* json;
    SimScope scope;
  };
  // A span may also be written as an object with a null value. Reading does not judge the week, so
  // -2 passes.
  const Case cases[] = {
      {R"("day")", SimSpan::Day},
      {R"("week")", SimSpan::Week},
      {R"("round")", SimSpan::Round},
      {R"("phase")", SimSpan::Phase},
      {R"({"phase": null})", SimSpan::Phase},
      {R"({"to_week": 3})", ToWeek{3}},
      {R"({"to_week": -2})", ToWeek{-2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read_sim_scope(engine::parse_json_value(c.json)), c.scope) << c.json;
}

TEST(SimScope, RefusesAnythingElse) {
  struct Case {
    const char* json;
    const char* complaint;
  };
  // The column is where the offending value ends: "month" with its quotes is 7 characters long.
  const Case cases[] = {
      {R"("month")",
       "unknown variant `month`, expected one of `day`, `week`, `round`, `phase`, `to_week` at "
       "line 1 column 7"},
      {R"("to_week")",
       "invalid type: string \"to_week\", expected newtype variant at line 1 column 9"},
      {R"({"to_week": 3000000000})",
       "invalid value: integer `3000000000`, expected i32 at line 1 column 22"},
      {R"({"to_week": "3"})", "invalid type: string \"3\", expected i32 at line 1 column 15"},
      {"7", "expected value at line 1 column 1"},
  };
  for (const Case& c : cases) {
    try {
      read_sim_scope(engine::parse_json_value(c.json));
      // Reports the case without leaving the loop, so the remaining ones still run.
      ADD_FAILURE() << c.json << " was read";
    } catch (const engine::JsonReadError& error) {
      EXPECT_EQ(std::string(error.what()), c.complaint) << c.json;
    }
  }
}

TEST(SimScope, LastDayOfEachScope) {
  struct Case {
    SimScope scope;
    std::int64_t next_day;
    bool regular;
    std::int32_t last;
  };
  // Regular-season weeks end on day 7w - 1, so day 15 leads to 20, while postseason weeks end on
  // multiples of 7, so it leads to 21. ToWeek{3} stops before week 3, at 7 * 2 - 1 = 13. Extreme
  // weeks are held at the 32-bit limits instead of overflowing.
  const Case cases[] = {
      {SimSpan::Day, 15, true, 15},    {SimSpan::Week, 15, true, 20},
      {SimSpan::Week, 20, true, 20},   {SimSpan::Week, 15, false, 21},
      {SimSpan::Week, -3, true, -1},   {SimSpan::Round, 99, false, kMax},
      {SimSpan::Phase, 4, true, kMax}, {ToWeek{3}, 4, true, 13},
      {ToWeek{1}, 4, true, -1},        {ToWeek{kMax}, 4, true, kMax},
      {ToWeek{kMin}, 4, true, kMin},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scope_last_day(c.scope, c.next_day, c.regular), c.last)
        << c.next_day << (c.regular ? " regular" : " postseason");
}

}  // namespace
}  // namespace app::season
